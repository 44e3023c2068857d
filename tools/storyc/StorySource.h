#pragma once
// The parsed form of one story source (content/story/*.story): the rows of one script, the
// three languages of every event side by side. StoryParser fills it, StoryChecker judges it,
// StoryWriter turns it into the three packaged scripts.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tavik::storyc {

inline constexpr int kLanguageCount = 3;
// Language folders of the packaged scripts, in source order: id, en, ko.
inline constexpr std::array<const char*, kLanguageCount> kLanguageFolders = {"Indonesia", "English", "Korea"};
inline constexpr std::array<const char*, kLanguageCount> kLanguageTags = {"id", "en", "ko"};
inline constexpr int kKorean = 2;

// Stat order of the player record: health, mood, academics, social life, money.
inline constexpr std::array<const char*, 5> kStatNames = {"kes", "mod", "aka", "soc", "mon"};

using Texts = std::array<std::string, kLanguageCount>;

struct SourceAnswer {
    int line = 0;
    bool hasText = false; // false: the answer is "null" in every language
    Texts text;
    std::array<bool, kLanguageCount> textSet{};
    std::array<int, 5> stats{}; // by kStatNames
};

// A value of a key line, with the line it was written on (0 = not written).
struct Keyed {
    std::optional<std::string> value;
    int line = 0;
    explicit operator bool() const { return value.has_value(); }
    const std::string& operator*() const { return *value; }
    const std::string* operator->() const { return &*value; }
};

struct SourceRow {
    int line = 0;
    bool separator = false;
    std::string id; // canonical: day, '.', six digits
    int day = 0;
    Keyed next, character, face, background, bgm, flag, interest, requirement, fail, cg;
    // DisplayName per language; absent when the event names no speaker.
    std::optional<Texts> name;
    int nameLine = 0;
    bool multibranch = false;
    Texts question;
    std::array<bool, kLanguageCount> questionSet{};
    std::vector<SourceAnswer> answers;

    int answerCount() const; // 0 narration, 1 or 2 answers with text
};

// Who the best friend of a script is: the male route calls him Kanca, the female route Sohib;
// endings of a love interest play for both routes.
enum class Route { Male, Female, Both };

struct SourceScript {
    std::string file; // as given on the command line, for messages
    std::string name; // packaged name: COWOK_SEMESTER_1, Mita_ENDING, ...
    Route route = Route::Both;
    bool semester = false; // a *_SEMESTER_n script (the Day counter ends it at 60)
    std::vector<SourceRow> rows;
};

// "3.1" -> "3.100000": the sequence part padded with zeros to six digits, as the game does.
std::string canonicalEventId(const std::string& id);

} // namespace tavik::storyc
