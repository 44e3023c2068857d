#pragma once
// Event selection: which story event is on screen. The engine holds the working list of the
// running semester, the random pool and the event on screen; it picks the first event when a
// semester starts or a saved run resumes, and after every answer applies the answer, follows
// the script to the next event, checks that event's requirement, counts the day and saves.
// GameController owns one and forwards to it. It needs only the record holder, a random
// source and the two callbacks; it never touches the screen.
//
// The script is consumed from the front: every row the story passes over or plays is recorded
// in ClearedEventIds and removed from the working list, so that a restart rebuilds the same
// state from CurrentEventID, the cleared ids and the ids of the pool.
//
// Broken scripts never crash the game nor read out of range; each case is a content error
// naming the script and the row or identifier:
// - a jump target (NextEventID or NextEventIfRequirementFail) not in the working list: the
//   story goes on as when a block ends;
// - an Interest or NextEventID without a part for the answer given: no interest, no jump;
// - a script without rows, a draw from an empty pool, or a block that ends without a separator
//   and a row after it: the semester ends as when the script is used up.
// A NextEventID without a bar is the successor whatever the answer.
//
// Resuming rebuilds exactly what was on screen, also where rows share an identifier: each
// recorded pool identifier brings back one row (the day opener, not its alternatives), each
// cleared identifier removes as many rows as it was recorded, and a multibranch event resumes
// on the alternative its requirements chose when it was reached, or on the row itself when it
// was reached without that choice (a semester's first event, a NextEventIfRequirementFail target).
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/RandomSource.h"
#include "platform/ResourceLoader.h"
#include "record/SaveDataHelper.h"
#include "story/SemesterItem.h"
#include "story/SemesterReader.h"
#include "story/StoryCallbacks.h"

namespace tavik {

class StoryEngine {
public:
    StoryEngine(SaveDataHelper& saveData, RandomSource& random, StoryCallbacks& callbacks);

    // ---- story state (owned here, shown by the game) ----

    SemesterReader gameplay_semesterData;           // its data list is the working list
    SemesterItem gameplay_activeEvent;              // the event on screen
    std::vector<SemesterItem> gameplay_randomEvent; // the random pool, in script order

    // ---- script choice and parsing ----

    static constexpr int LAST_SEMESTER = 6;
    static constexpr std::string_view CHAT_BACKGROUND = "Chat_-_Chatroom";

    // The script of a record: TXT/<Language>/<Gender>_SEMESTER_<n> for semesters 1 to 6; after
    // that TXT/<Language>/<love interest>_ENDING, or TXT/<Language>/<Gender>_JOMBLO_ENDING
    // when there is no love interest (or an empty one).
    static std::string semesterScriptPath(const SaveData& record,
                                          const std::optional<std::string>& loveInterest);
    // The path for the live record (asks the holder for the love interest past semester 6;
    // right after a start nothing has decided the person of interest yet, so it is decided
    // from the stored flags first, as the last answer before the restart decided it).
    std::string currentScriptPath();
    // The text of the current script; none (reported with its path and the reason) when it is
    // missing, unreadable or its path is unsafe. Remembers the path for the content errors that
    // follow. An empty file is returned as its empty text: the parse finds no script in it.
    std::optional<std::string> StateGameplay_LoadSemesterScript(const ResourceLoader& resources);
    // Why the last StateGameplay_LoadSemesterScript gave none ("no such file"), or why the last
    // StateGameplay_ParseSemesterScript found no script in its text; empty after a load.
    const std::string& scriptLoadError() const { return scriptLoadError_; }
    // Parses www as the working list, replacing the previous one. Problems are logged with
    // the script's path; text that is no script (SemesterReader::parse) leaves an empty working
    // list (false). A script whose "data" list is empty is used up at once (true).
    bool StateGameplay_ParseSemesterScript(std::string_view www);
    // Sets the script's path used in content errors (StateGameplay_LoadSemesterScript does it).
    void setScriptPath(std::string path) { scriptPath_ = std::move(path); }
    const std::string& scriptPath() const { return scriptPath_; }

    // ---- selection ----

    void Gameplay_GetInitialEvent();
    // answerIndex 0 is the first answer, any other value the second.
    void Gameplay_GetNextEvent(int answerIndex);
    // The rows passed over on the way to eventId, which becomes the active event (opening a
    // random block when it has no successor and the pool is empty). None, with a content
    // error and nothing changed, when no row of the working list has that identifier.
    std::optional<std::vector<SemesterItem>> FindNextEvent(std::string_view eventId);

    // "3.1" -> "3.100000"; an identifier without a point, or with six digits or more after
    // it, is returned unchanged.
    static std::string Gameplay_GetEventID(std::string_view EventID);
    static std::string Gameplay_GetEventID(const std::optional<std::string>& EventID);
    // The day number: the integer before the first point; 0 when it does not parse.
    static int Gameplay_GetDay(std::string_view day);
    static int Gameplay_GetDay(const std::optional<std::string>& day);
    // A "Gebetan" row speaks with the name of the current person of interest.
    SemesterItem ReplaceEventDisplayName(SemesterItem item);
    // The Korean scripts' names to character keys ("윤수정" -> "lena"); any other text
    // unchanged, absent stays absent.
    static std::string getNameFromKorea(std::string_view sourceName);
    static std::optional<std::string> getNameFromKorea(const std::optional<std::string>& sourceName);

private:
    using Rows = std::vector<SemesterItem>;

    std::vector<SemesterItem>& working() { return gameplay_semesterData.data; }
    // Day-opener scan from start: the first row of every run of rows with the same day number,
    // up to the next separator, joins the pool and into.
    void dayOpenerScan(std::size_t start, Rows& into);
    // Draws the active event from the pool; false when the pool is empty.
    bool randomDraw();
    // Appends the finished rows to ClearedEventIds, removes them from the working list and
    // empties the list.
    void consumeFinished(Rows& finished);
    // The next event when there is no jump: the pool, else the next block. False when the
    // semester ended instead (NextSemester has been called).
    bool chooseWithoutJump(Rows& finished);
    // Follows a jump to a canonical target; false (reported) when the target is not there.
    bool jumpTo(const std::string& target, Rows& finished, std::string_view field);
    // The first of the alternatives of reached (the others in script order, reached last)
    // whose requirement holds; into collects the others when given.
    SemesterItem chooseAlternative(const SemesterItem& reached, Rows* into);
    void endSemester(std::string_view why);
    // The 1-based row of an identifier in the parsed script, 0 when unknown.
    int rowOf(const std::optional<std::string>& eventId) const;
    void contentError(const std::optional<std::string>& eventId, std::string_view message) const;

    SaveDataHelper& saveData_;
    RandomSource& random_;
    StoryCallbacks& callbacks_;
    std::string scriptPath_;
    std::string scriptLoadError_;
    std::unordered_map<std::string, int> rowOfEvent_;
};

} // namespace tavik
