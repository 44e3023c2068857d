#pragma once
// The authoring checks over the packaged story: every script of every language and gender,
// both picture lists, the pictures and music they name, the "Localization" table, the UI
// scenes under Scenes/ and the fonts under Fonts/. Each check is a small function that adds
// "PATH:ROW: message" problems; run() does them all.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ResourceLoader.h"
#include "story/ContentProblem.h"
#include "story/SemesterReader.h"
#include "story/VisualAssetReader.h"

namespace tavik {

class StoryLint {
public:
    static constexpr std::string_view LANGUAGES[] = {"Indonesia", "English", "Korea"};
    static constexpr std::string_view GENDERS[] = {"COWOK", "CEWEK"};
    // Every name GetLoveInterest can return: the four love interests, and the two best friends
    // (the person of interest is the best friend when "Interest" reached 7 without a partner).
    static constexpr std::string_view LOVE_INTERESTS[] = {"Mita", "Rika", "Agnes", "Lena", "Kanca", "Sohib"};
    static constexpr std::string_view LOCALIZATION_PATH = "Localization";

    // One packaged script and what the game knows about its player when it plays it.
    struct ScriptRef {
        std::string path;
        std::string language;
        std::optional<std::string> gender; // none for a love-interest ending (either gender)
    };
    static std::vector<ScriptRef> packagedScripts();

    // A file's bytes ("" when it cannot be read).
    static std::string readBytes(const std::filesystem::path& file);
    // The files under a folder of the asset root whose extension (in lower case) is one of those
    // given, as resource paths with their extension ("Fonts/main.ttf"), sorted.
    static std::vector<std::string> filesUnder(const std::filesystem::path& root, std::string_view folder,
                                               bool nested,
                                               std::initializer_list<std::string_view> extensions);

    // The picture lists as the game indexes them: lower-case key to five layer names.
    using Index = std::map<std::string, AssetList, std::less<>>;

    // ---- checks on one script ----

    static void checkHasRows(const std::string& path, const SemesterReader& script, ContentProblems& out);
    // Answers present, one "null" answer beside a real one, EventIDs in padded form.
    static void checkRowForm(const std::string& path, const SemesterReader& script, ContentProblems& out);
    // Every NextEventID part and NextEventIfRequirementFail, padded, names a row of the script.
    static void checkJumpTargets(const std::string& path, const SemesterReader& script, ContentProblems& out);
    // Interest, and NextEventID with a bar, have a part for every answer that can be given.
    static void checkAnswerParts(const std::string& path, const SemesterReader& script, ContentProblems& out);
    // The first row has an EventID; every separator is followed by a row with an EventID.
    static void checkBlockEnds(const std::string& path, const SemesterReader& script, ContentProblems& out);
    // Flag, Interest parts and Requirement are well formed.
    static void checkTexts(const std::string& path, const SemesterReader& script, ContentProblems& out);
    // Rows sharing an EventID are Multibranch alternatives with different Questions.
    static void checkMultibranch(const std::string& path, const SemesterReader& script, ContentProblems& out);
    // No NextEventID part or NextEventIfRequirementFail names the row's own EventID: the event
    // would show again and again (StoryLintLoops.cpp).
    static void checkSelfJumps(const std::string& path, const SemesterReader& script, ContentProblems& out);

    // ---- warnings: allowed, but most often a slip ----

    // An answer pair where one answer gives at least as much of every stat, of interest and of
    // flags as the other, and more of one: the other answer is never worth choosing. An answer
    // that jumps to an event of its own counts that event's flags.
    static void checkDominatedAnswers(const std::string& path, const SemesterReader& script,
                                      ContentProblems& out);
    // One script in its three languages (the same rows): an event whose question and answers
    // hold a number written as digits in one language that another language has neither as
    // digits nor in words.
    struct LanguageScript {
        std::string language;
        std::string path;
        const SemesterReader* script = nullptr;
    };
    static void checkDigitsAcrossLanguages(const std::vector<LanguageScript>& scripts, ContentProblems& out);
    // The numbers in one language's text of an event. Digits are read as they are meant: the
    // minutes of a whole hour ("08.00") say nothing, the 24-hour clock reads as the 12-hour one
    // (23.47 is 11.47), an amount with its unit is the amount (5만, "50 ribu", "50K": 50000).
    // Korean counts some things its own way, so a Korean number may be said by another: school
    // years (1학년 and 고1 are year ten, 중학교 3학년 year nine), floors (2층 is the British first
    // floor) and the clock (11시 may be 23.00).
    struct TextNumbers {
        std::set<int> digits;
        std::map<int, std::set<int>> alternatives; // a digit number -> what else may say it
        std::set<int> said;                        // the digits, their alternatives and the words
    };
    static TextNumbers numbersIn(std::string_view language, std::string_view text);
    // The numbers a text of the language says in words, generously: each number word, and what
    // the words next to each other build ("twenty-five" gives 20, 5 and 25; "dua belas" 2 and
    // 12; "열두" 10, 2 and 12). Being generous only ever spares a warning.
    static std::set<int> wordNumbers(std::string_view language, std::string_view text);

    // ---- checks against the lists and the files ----

    using Exists = std::function<bool(const std::string& resourcePath)>;
    // Backgrounds and characters of a script are in the lists; face pictures exist.
    static void checkScriptPictures(const ScriptRef& ref, const SemesterReader& script,
                                    const Index& backgrounds, const Index& characters,
                                    const Exists& pictureExists, ContentProblems& out);
    // Every BGM (absent or empty: the default track) names a track under Sounds/BGM/.
    static void checkMusic(const std::string& path, const SemesterReader& script, const Exists& trackExists,
                           ContentProblems& out);
    // Every picture a list names exists under folder ("IMG/BG/", "IMG/CHARA/").
    static void checkListPictures(const std::string& path,
                                  const std::vector<VisualAssetReader::Entry>& entries,
                                  std::string_view folder, const Exists& pictureExists, ContentProblems& out);
    // The "Localization" table: JSON form, at least one text, texts, unique IDs.
    static void checkLocalization(std::string_view text, ContentProblems& out);
    // What keeps the bytes of a .png from being a picture ("" when nothing): the signature, an
    // IHDR chunk first with a size of 1 to MAX_PICTURE_SIDE pixels a side (the largest the game
    // draws), and the IEND chunk at the end (a picture cut short lacks it). The pixels
    // themselves are the backend's to decode.
    static std::string pictureProblem(std::string_view bytes);
    // What keeps the bytes of a .ttf or .otf from being a font ("" when nothing): the sfnt
    // version (0x00010000, "OTTO" or "true"), a table directory whose tables all lie within the
    // file after it, the tables a font needs to draw text (cmap, head with its magic number,
    // hhea, hmtx, maxp) and outlines (glyf and loca, or CFF / CFF2 in an "OTTO" font).
    static std::string fontProblem(std::string_view bytes);

    // The check of one UI scene by name ("UI_Logo" for Scenes/UI_Logo.json): "" when it loads,
    // else the scene loader's error. The game's component types are not the story's to know, so
    // whoever runs the lint passes the check in; without one the scenes are not looked at.
    using SceneCheck = std::function<std::string(const std::string& scene)>;

    // ---- the whole pass ----

    struct Report {
        ContentProblems problems;
        ContentProblems warnings; // printed, but they do not fail the lint
        int scripts = 0;
        int rows = 0;
        int backgrounds = 0;
        int characters = 0;
        int pictures = 0;
        int tracks = 0;
        int texts = 0;
        int scenes = 0;
        int fonts = 0;
        std::string summary() const;
    };
    static Report run(const ResourceLoader& resources, const SceneCheck& checkScene = {});

    // The answer indexes a player can give on a row: none of a "null" answer, only 0 for a
    // narration row or a row with a CG.
    static std::vector<int> answerIndexes(const SemesterItem& row);
};

} // namespace tavik
