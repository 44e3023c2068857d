#include "story/StoryWalk.h"

#include <memory>
#include <ostream>

#include "platform/Json.h"
#include "platform/Services.h"
#include "record/GAME_OVER.h"
#include "record/SaveDataHelper.h"
#include "story/StoryEngine.h"
#include "story/StoryText.h"

namespace tavik {

namespace {

// The walk's own services for as long as it runs; the previous ones come back after.
class WalkServices {
public:
    WalkServices(const std::filesystem::path& assets, std::uint64_t seed)
        : resources(assets), random(seed), previous_(services()) {
        services() = Services{&prefs, &resources, &random};
    }
    ~WalkServices() { services() = previous_; }
    WalkServices(const WalkServices&) = delete;
    WalkServices& operator=(const WalkServices&) = delete;

    MemoryPreferenceStore prefs;
    ResourceLoader resources;
    RandomSource random;

private:
    Services previous_;
};

struct WalkCallbacks final : StoryCallbacks {
    bool gameOver = false;
    bool semesterEnded = false;
    void GameOver() override { gameOver = true; }
    void NextSemester() override { semesterEnded = true; }
};

json::Ordered textOrNull(const std::optional<std::string>& text) {
    return text ? json::Ordered(*text) : json::Ordered(nullptr);
}

std::string dumped(const json::Ordered& value);

void printLine(std::ostream& out, const json::Ordered& line) {
    out << dumped(line) << '\n';
}

std::string dumped(const json::Ordered& value) {
    return value.dump(-1, ' ', false, json::Ordered::error_handler_t::replace);
}

// Written piece by piece: an ordered JSON object looks up every key it is given, which made a
// line cost the square of the number of flags. The record's flag names are unique.
void printEvent(std::ostream& out, const StoryEngine& engine, const SaveData& record) {
    out << R"({"event":)" << dumped(textOrNull(engine.gameplay_activeEvent.EventID)) << R"(,"day":)"
        << record.Day << R"(,"stats":)" << dumped(json::Ordered(record.Stats)) << R"(,"flags":{)";
    for (std::size_t i = 0; i < record.FlagName.size() && i < record.FlagValue.size(); ++i)
        out << (i ? "," : "") << dumped(json::Ordered(record.FlagName[i])) << ':' << record.FlagValue[i];
    json::Ordered pool = json::Ordered::array();
    for (const auto& row : engine.gameplay_randomEvent)
        pool.push_back(textOrNull(row.EventID));
    out << R"(},"pool":)" << dumped(pool) << R"(,"speaker":)"
        << dumped(textOrNull(engine.gameplay_activeEvent.DisplayName)) << "}\n";
}

void printEnd(std::ostream& out, const char* how, const std::optional<std::string>& cause = std::nullopt) {
    json::Ordered line = json::Ordered::object();
    line["end"] = how;
    if (cause) line["cause"] = *cause;
    printLine(out, line);
}

// One engine with its holder: what the game holds while a semester plays.
struct Session {
    std::unique_ptr<SaveDataHelper> holder = std::make_unique<SaveDataHelper>();
    WalkCallbacks callbacks;
    std::unique_ptr<StoryEngine> engine;
};

// Loads and parses the record's script and picks the first event; false (with a message) when
// the script is missing or unreadable.
bool startSemester(Session& session, RandomSource& random, const ResourceLoader& resources,
                   std::ostream& err) {
    session.engine = std::make_unique<StoryEngine>(*session.holder, random, session.callbacks);
    auto text = session.engine->StateGameplay_LoadSemesterScript(resources);
    if (!text) {
        err << "tavik-story walk: missing script " << session.engine->scriptPath() << " under "
            << resources.root().string() << '\n';
        return false;
    }
    if (!session.engine->StateGameplay_ParseSemesterScript(*text)) {
        err << "tavik-story walk: unreadable script " << session.engine->scriptPath() << '\n';
        return false;
    }
    session.engine->Gameplay_GetInitialEvent();
    return true;
}

} // namespace

std::optional<std::vector<int>> StoryWalk::parseAnswers(const std::string& list) {
    std::vector<int> answers;
    if (list.empty()) return answers;
    for (const auto& part : storytext::split(list, ',')) {
        if (part == "0")
            answers.push_back(0);
        else if (part == "1")
            answers.push_back(1);
        else
            return std::nullopt;
    }
    return answers;
}

int StoryWalk::run(const StoryWalkOptions& options, std::ostream& out, std::ostream& err) {
    WalkServices walkServices(options.assets, options.seed);
    Session session;

    if (options.recordText) {
        walkServices.prefs.set(SaveDataHelper::SaveDataName, *options.recordText);
        if (session.holder->Load() != SaveDataHelper::LoadResult::Loaded) {
            err << "tavik-story walk: the record cannot be read\n";
            return EXIT_FAILED;
        }
        const SaveData& record = session.holder->CurrentSaveData;
        if ((options.language && *options.language != record.Language) ||
            (options.gender && *options.gender != record.Gender) ||
            (options.semester && *options.semester != record.Semester)) {
            err << "tavik-story walk: --language, --gender and --semester must agree with the record ("
                << record.Language << ", " << record.Gender << ", semester " << record.Semester << ")\n";
            return EXIT_FAILED;
        }
    } else {
        if (!options.language || !options.gender || !options.semester) {
            err << "tavik-story walk: a new game needs --language, --gender and --semester\n";
            return EXIT_FAILED;
        }
        // The new-game reset, then the walk's player.
        session.holder->DefaultStat();
        session.holder->DefaultInfo();
        SaveData& record = session.holder->CurrentSaveData;
        record.Language = *options.language;
        record.Gender = *options.gender;
        record.Semester = *options.semester;
        session.holder->CreateBackUp();
        session.holder->Save();
    }

    if (!startSemester(session, walkServices.random, walkServices.resources, err)) return EXIT_FAILED;
    if (session.callbacks.semesterEnded) {
        printEnd(out, "semester");
        return EXIT_OK;
    }
    printEvent(out, *session.engine, session.holder->CurrentSaveData);

    for (int given = 0;;) {
        if (options.answers && static_cast<std::size_t>(given) == options.answers->size()) {
            printEnd(out, "answers");
            return EXIT_OK;
        }
        if (given >= MAX_ANSWERS) {
            err << "tavik-story walk: stopped after " << MAX_ANSWERS << " answers\n";
            return EXIT_FAILED;
        }
        // From the last day on, the next answer ends the semester and is not applied.
        if (session.holder->CurrentSaveData.Day >= LAST_DAY) {
            printEnd(out, "semester");
            return EXIT_OK;
        }
        int num = options.answers ? (*options.answers)[static_cast<std::size_t>(given)] : 0;
        // An event with a CG (even an empty one) has a single path, and a narration event is
        // continued with its first answer whatever was tapped, as in the game.
        const SemesterItem& shown = session.engine->gameplay_activeEvent;
        int answerIndex = (shown.CG || shown.isNarration()) ? 0 : num;
        session.engine->Gameplay_GetNextEvent(answerIndex);
        ++given;
        if (session.callbacks.gameOver) {
            printEnd(out, "gameover",
                     std::string(gameOverName(session.holder->CurrentSaveData.GameOverState)));
            return EXIT_OK;
        }
        if (session.callbacks.semesterEnded) {
            printEnd(out, "semester");
            return EXIT_OK;
        }
        printEvent(out, *session.engine, session.holder->CurrentSaveData);

        if (options.restartAfter && given == *options.restartAfter) {
            // A restart in the middle: only the stored record survives (and the random source).
            session.engine.reset();
            session.holder = std::make_unique<SaveDataHelper>();
            session.callbacks = WalkCallbacks{};
            if (session.holder->Load() != SaveDataHelper::LoadResult::Loaded) {
                err << "tavik-story walk: the stored record cannot be read back\n";
                return EXIT_FAILED;
            }
            if (!startSemester(session, walkServices.random, walkServices.resources, err)) return EXIT_FAILED;
        }
    }
}

} // namespace tavik
