// `tavik-story play`'s engine: the whole game played through its screens. A small world of our
// own gives a trace checked line by line (the tutorial, a semester with its exam alert and exam,
// a game over, the second chance through the advert, the win); the recorded whole runs of the
// story tests reach their endings through the screens too; the same seed gives the same trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "devtools/ScreenPlay.h"
#include "devtools/ScreenSim.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PreferenceStoreFactory.h"
#include "platform/SqlitePreferenceStore.h"
#include "record/SaveDataHelper.h"
#include "story/StoryWalk.h"
#include "tests/presentation/InGameFixture.h"
#include "tests/story/EndingRecording.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

struct Played {
    int code = 0;
    std::vector<std::string> trace;
    std::string err;
};

Played play(const ScreenPlayOptions& options) {
    std::ostringstream out, err;
    Played p;
    p.code = ScreenPlay::run(options, out, err);
    p.trace = lines(out.str());
    p.err = err.str();
    return p;
}

json::Value row(json::Value fields) {
    json::Value r = {{"Question", "q"}, {"Answer_1", "Study"}, {"Answer_2", "Rest"}};
    r.update(fields);
    return r;
}

// The packaged assets with English scripts of our own: semester 1 has 53 days (academics +1 on
// either answer of each of the first 30 days); every other semester one event, except semester 3,
// whose first event spends all the money on its second answer.
fs::path smallWorld() {
    const fs::path root = testing::scriptedAssets("small-world");
    auto write = [&](const std::string& name, json::Value rows) {
        testing::writeScript(root, "English/" + name, json::Value{{"data", rows}}.dump());
    };
    json::Value first = json::Value::array();
    for (int d = 1; d <= 53; ++d) {
        json::Value r =
            row({{"EventID", std::to_string(d) + ".000000"}, {"Question", "Day " + std::to_string(d)}});
        if (d < 53) r["NextEventID"] = std::to_string(d + 1) + ".000000";
        if (d <= 30) r["AKA_1"] = r["AKA_2"] = 1;
        first.push_back(r);
    }
    write("COWOK_SEMESTER_1", first);
    for (int s : {2, 4, 5, 6})
        write("COWOK_SEMESTER_" + std::to_string(s), json::Value::array({row({{"EventID", "1.000000"}})}));
    write("COWOK_SEMESTER_3",
          json::Value::array(
              {row({{"EventID", "1.000000"}, {"NextEventID", "2.000000"}, {"AKA_1", 5}, {"MON_2", -60}}),
               row({{"EventID", "2.000000"}, {"Answer_1", "null"}, {"Answer_2", "null"}})}));
    write("COWOK_JOMBLO_ENDING", json::Value::array({row({{"EventID", "1.000000"},
                                                          {"Question", "Graduation, [namaplayer]"},
                                                          {"Answer_1", "Hi, [namaplayer]"},
                                                          {"Answer_2", "null"}})}));
    return root;
}

class ScreenPlayTest : public ::testing::Test {
protected:
    ScreenPlayTest() { log::setStderr(std::getenv("TAVIK_TEST_LOG") != nullptr); }
    ~ScreenPlayTest() override { log::setStderr(true); }
};

TEST_F(ScreenPlayTest, ASmallWorldPlaysLineByLine) {
    ScreenPlayOptions o;
    o.assets = smallWorld();
    o.language = "English";
    o.secondChance = true;
    std::vector<int> answers(53, 0);        // semester 1
    answers.insert(answers.end(), {0,       // semester 2
                                   1, 0, 0, // semester 3: the game over, the event again, narration
                                   0, 0, 0, // semesters 4 to 6
                                   0});     // the ending
    o.answers = answers;
    const Played p = play(o);
    ASSERT_EQ(p.code, 0) << p.err;

    std::vector<std::string> expected;
    auto event = [&](const std::string& id, int semester, int day, int aka, int mon,
                     const std::string& answers) {
        expected.push_back(R"({"event":")" + id + R"(","semester":)" + std::to_string(semester) +
                           R"(,"day":)" + std::to_string(day) + R"(,"stats":[50,50,)" + std::to_string(aka) +
                           ",50," + std::to_string(mon) + R"(],"speaker":null,"answers":)" + answers + "}");
    };
    const std::string studyRest = R"(["Study","Rest"])";
    for (int d = 1; d <= 53; ++d) {
        event(std::to_string(d) + ".000000", 1, d, 50 + std::min(d - 1, 30), 50, studyRest);
        expected.push_back(R"({"answer":0})");
        if (d == 52) expected.push_back(R"({"alert":"exam"})");
    }
    expected.push_back(R"({"exam":"pass","semester":1})");
    event("1.000000", 2, 1, 80, 50, studyRest);
    expected.push_back(R"({"answer":0})");
    expected.push_back(R"({"exam":"pass","semester":2})");
    event("1.000000", 3, 1, 80, 50, studyRest);
    expected.push_back(R"({"answer":1})");
    expected.push_back(R"({"gameover":"MIN_MON","semester":3,"day":1})");
    expected.push_back(R"({"second_chance":"advert"})");
    event("1.000000", 3, 1, 75, 50, studyRest); // restored: academics 75, the rest 50
    expected.push_back(R"({"answer":0})");
    event("2.000000", 3, 2, 80, 50, "[null,null]");
    expected.push_back(R"({"answer":0})");
    expected.push_back(R"({"exam":"pass","semester":3})");
    for (int s = 4; s <= 6; ++s) {
        event("1.000000", s, 1, 80, 50, studyRest);
        expected.push_back(R"({"answer":0})");
        expected.push_back(R"({"exam":"pass","semester":)" + std::to_string(s) + "}");
    }
    event("1.000000", 7, 1, 80, 50, R"(["Hi, Budi",null])");
    expected.push_back(R"({"answer":0})");
    expected.push_back(R"({"win":"Jomblo"})");
    expected.push_back(R"({"end":"win"})");
    EXPECT_EQ(p.trace, expected);

    // Again with the same seed and answers: the same trace.
    EXPECT_EQ(play(o).trace, p.trace);
}

TEST_F(ScreenPlayTest, AnAnswerListThatRunsOutEndsThePlayAndABrokenWorldSaysWhy) {
    ScreenPlayOptions o;
    o.assets = smallWorld();
    o.language = "English";
    o.answers = std::vector<int>{0, 0};
    Played p = play(o);
    ASSERT_EQ(p.code, 0) << p.err;
    ASSERT_FALSE(p.trace.empty());
    EXPECT_EQ(p.trace.back(), R"({"end":"answers"})");

    fs::remove(o.assets / "TXT" / "English" / "COWOK_SEMESTER_1.json");
    p = play(o);
    EXPECT_EQ(p.code, ScreenPlay::EXIT_FAILED);
    EXPECT_NE(p.err.find("COWOK_SEMESTER_1"), std::string::npos) << p.err;

    o.assets = o.assets / "nothing";
    EXPECT_EQ(play(o).code, ScreenPlay::EXIT_FAILED);
}

TEST_F(ScreenPlayTest, ARunInADataFolderIsContinuedFromTheMainMenu) {
    ScreenPlayOptions o;
    o.assets = smallWorld();
    o.language = "English";
    o.dataDir = fs::path(TAVIK_BINARY_DIR) / "screenplay_data" / "continued";
    fs::remove_all(o.dataDir);
    o.answers = std::vector<int>{0, 0, 0};
    ASSERT_EQ(play(o).code, 0);
    o.answers = std::vector<int>{0};
    const Played p = play(o);
    ASSERT_EQ(p.code, 0) << p.err;
    // The stored run goes on at the event it stopped at: day 4, whose answer was not given.
    ASSERT_EQ(p.trace.size(), 4u);
    EXPECT_EQ(p.trace[0].rfind(R"({"event":"4.000000","semester":1,"day":4,)", 0), 0u) << p.trace[0];
    EXPECT_EQ(p.trace[2].rfind(R"({"event":"5.000000","semester":1,"day":5,)", 0), 0u) << p.trace[2];
}

// Every answer checks the record's invariants, live and stored: a stored run whose gallery mask
// was cut short is continued, and the play names the broken invariant once for each copy.
TEST_F(ScreenPlayTest, ARecordThatBreaksAnInvariantIsNamedInTheTrace) {
    ScreenPlayOptions o;
    o.assets = smallWorld();
    o.language = "English";
    o.dataDir = fs::path(TAVIK_BINARY_DIR) / "screenplay_data" / "broken_mask";
    fs::remove_all(o.dataDir);
    o.answers = std::vector<int>{0, 0, 0};
    ScreenPlayResult result;
    std::ostringstream out, err;
    ASSERT_EQ(ScreenPlay::run(o, out, err, &result), 0) << err.str();
    EXPECT_EQ(result.invariantViolations, std::vector<std::string>{}) << "a fresh run keeps them all";
    {
        auto prefs = openPreferenceStore(o.dataDir);
        auto record = SaveData::fromJson(prefs->get(SaveDataHelper::SaveDataName).value_or(""));
        ASSERT_TRUE(record);
        record->mitaEvent = "01";
        prefs->set(SaveDataHelper::SaveDataName, record->toJson());
        prefs->flush();
    }
    o.answers = std::vector<int>{0, 0};
    out.str("");
    ASSERT_EQ(ScreenPlay::run(o, out, err, &result), 0) << err.str();
    const std::string reason = "mitaEvent is not four characters 0 or 1";
    EXPECT_EQ(result.invariantViolations, (std::vector<std::string>{"live: " + reason + " (at start)",
                                                                    "stored: " + reason + " (at start)"}));
    const std::vector<std::string> trace = lines(out.str());
    ASSERT_GE(trace.size(), 3u);
    EXPECT_EQ(trace[0], R"({"invariant":"live: )" + reason + R"(","at":"start"})");
    EXPECT_EQ(trace[1], R"({"invariant":"stored: )" + reason + R"(","at":"start"})");
    EXPECT_EQ(
        std::count_if(trace.begin(), trace.end(),
                      [](const std::string& line) { return line.find("invariant") != std::string::npos; }),
        2)
        << "each reason once a play";
}

// The kill soak's lines: every record handed to the disk is named before the hand-over, every
// answer is followed by the record it saved, and the file holds the last one named.
TEST_F(ScreenPlayTest, ReportedSavesNameWhatTheFileHolds) {
    ScreenPlayOptions o;
    o.assets = smallWorld();
    o.language = "Korea"; // chosen on the first-run panel, then changed in the settings
    o.reportSaves = true;
    o.switchLanguage = "English";
    o.dataDir = fs::path(TAVIK_BINARY_DIR) / "screenplay_data" / "reported";
    fs::remove_all(o.dataDir);
    o.answers = std::vector<int>{0, 0, 0};
    const Played p = play(o);
    ASSERT_EQ(p.code, 0) << p.err;
    std::string handed, saved;
    int answers = 0, savesAfterAnswers = 0;
    bool languageLine = false, afterAnswer = false;
    for (const std::string& text : p.trace) {
        const json::Value line = json::Value::parse(text);
        if (line.contains("handing")) handed = line["handing"];
        if (line.contains("saved")) {
            EXPECT_EQ(line["saved"], handed) << "a record was called saved before it was handed over";
            saved = line["saved"];
            savesAfterAnswers += afterAnswer;
        }
        afterAnswer = line.contains("answer");
        answers += afterAnswer;
        languageLine = languageLine || line.value("language", "") == "English";
    }
    EXPECT_TRUE(languageLine);
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(savesAfterAnswers, 3) << "every answer's save is waited for and reported";
    SqlitePreferenceStore store(o.dataDir / "prefs.db");
    const auto text = store.get(SaveDataHelper::SaveDataName);
    EXPECT_EQ(ScreenPlay::recordHash(text), handed);
    ASSERT_TRUE(text);
    EXPECT_EQ(SaveData::fromJson(*text)->Language, "English") << "the settings panel changed the language";
    EXPECT_EQ(store.get(SaveDataHelper::LANGUAGE_KEY), "English");
}

// The rate prompt of every third start can open over the tutorial of a semester's start and cover
// its buttons: the play closes the prompt first, as a player would, instead of pressing a covered
// button for ever.
TEST_F(ScreenPlayTest, TheRatePromptOverTheTutorialIsClosedFirst) {
    ScreenPlayOptions o;
    o.assets = smallWorld();
    o.language = "English";
    o.dataDir = fs::path(TAVIK_BINARY_DIR) / "screenplay_data" / "rate-over-tutorial";
    fs::remove_all(o.dataDir);
    o.answers = std::vector<int>{0};
    ASSERT_EQ(play(o).code, 0);
    {
        // The run stands at the start of its semester, one start before the prompt's.
        SqlitePreferenceStore store(o.dataDir / "prefs.db");
        auto record = SaveData::fromJson(store.get(SaveDataHelper::SaveDataName).value_or(""));
        ASSERT_TRUE(record);
        record->CurrentEventID.clear();
        record->Day = 1;
        record->ClearedEventIds.clear();
        record->countOpen = 1;
        record->rateDone = false;
        record->lastOpenRate = "000";
        store.set(SaveDataHelper::SaveDataName, record->toJson());
        store.flush();
    }
    o.answers = std::vector<int>{0};
    const Played p = play(o);
    ASSERT_EQ(p.code, 0) << p.err;
    ASSERT_FALSE(p.trace.empty());
    EXPECT_EQ(p.trace[0].rfind(R"({"event":"1.000000","semester":1,"day":1,)", 0), 0u) << p.trace[0];
}

// The recorded whole runs of the story tests (one per ending), through the screens: each
// semester's recording lacks the day-60 event, whose answer the game never applies.
TEST_F(ScreenPlayTest, EveryRecordedEndingIsReachedThroughTheScreens) {
    if (!fs::exists(testing::PACKAGED_ASSETS / "TXT" / "English" / "COWOK_SEMESTER_6.json"))
        GTEST_SKIP() << "the packaged story is built with the asset targets";
    int played = 0;
    for (const storyplay::Recording& r : storyplay::recordings()) {
        ScreenPlayOptions o;
        o.assets = testing::PACKAGED_ASSETS;
        o.language = "English";
        o.storySeed = r.seed;
        std::vector<int> answers;
        for (const auto& semester : r.semesters) {
            answers.insert(answers.end(), semester.begin(), semester.end());
            answers.push_back(0); // the last day's event
        }
        answers.insert(answers.end(), r.endingAnswers.begin(), r.endingAnswers.end());
        o.answers = answers;
        const Played p = play(o);
        ASSERT_EQ(p.code, 0) << p.err;
        ASSERT_GE(p.trace.size(), 2u);
        std::string who = r.ending.substr(0, r.ending.find('_'));
        if (who != "Mita" && who != "Lena" && who != "Agnes" && who != "Rika") who = "Jomblo";
        EXPECT_EQ(p.trace[p.trace.size() - 2], R"({"win":")" + who + R"("})") << r.name;
        EXPECT_EQ(p.trace.back(), R"({"end":"win"})") << r.name;
        ++played;
    }
    EXPECT_EQ(played, 7);
}

// The simulation over the same small world: a random player fails semester 3 about half the
// time (its second answer spends all the money); the report adds up, does not depend on the
// number of workers, and its chart is an SVG with the curve and the endings.
TEST_F(ScreenPlayTest, TheSimulationAddsUpAndDoesNotDependOnItsWorkers) {
    ScreenSimOptions o;
    o.assets = smallWorld();
    o.language = "English";
    o.runs = 12;
    o.policy = PlayPolicy::Random;
    std::ostringstream err;
    o.jobs = 1;
    const ScreenSim::Report one = ScreenSim::simulate(o, err);
    o.jobs = 3;
    const ScreenSim::Report three = ScreenSim::simulate(o, err);
    ASSERT_TRUE(err.str().empty()) << err.str();
    std::ostringstream a, b;
    ScreenSim::printJson(o, one, a);
    ScreenSim::printJson(o, three, b);
    EXPECT_EQ(a.str(), b.str());

    ASSERT_EQ(one.runs, 12);
    const int wins = one.ends.count("Jomblo") ? one.ends.at("Jomblo") : 0;
    const int lost = one.ends.count("gameover") ? one.ends.at("gameover") : 0;
    EXPECT_EQ(wins + lost, 12);
    EXPECT_GT(wins, 0);
    EXPECT_GT(lost, 0);
    EXPECT_EQ(one.gameOvers, (std::map<int, std::map<std::string, int>>{{3, {{"MIN_MON", lost}}}}));
    EXPECT_EQ(one.survival.at(3).front(), 12);
    EXPECT_EQ(one.survival.at(4).front(), wins);
    EXPECT_EQ(one.eventsInScripts, 53 + 1 + 2 + 1 + 1 + 1);
    EXPECT_EQ(one.secondChances, 0);

    EXPECT_EQ(one.invariantViolations, 0);

    // A run's broken invariants travel from its worker in its result line and are counted.
    ScreenPlayResult broken;
    broken.end = "gameover";
    broken.invariantViolations = {"live: Day is 0, below 1 (at 2:7.000000)",
                                  "stored: Day is 0, below 1 (at 2:7.000000)"};
    int run = -1;
    ScreenPlayResult back;
    ASSERT_TRUE(ScreenSim::fromLine(ScreenSim::toLine(5, broken), run, back));
    EXPECT_EQ(run, 5);
    EXPECT_EQ(back.invariantViolations, broken.invariantViolations);
    ScreenSim::Report counted = one;
    ScreenSim::add(counted, back);
    EXPECT_EQ(counted.invariantViolations, 2);
    EXPECT_EQ(counted.runsBreakingInvariants, 1);
    EXPECT_EQ(counted.invariantExamples.front(), "run 12: live: Day is 0, below 1 (at 2:7.000000)");

    const std::string svg = ScreenSim::chartSvg(o, one);
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    EXPECT_NE(svg.find("<polyline"), std::string::npos);
    EXPECT_NE(svg.find(">Jomblo<"), std::string::npos);
    EXPECT_NE(svg.find(">gameover<"), std::string::npos);
}

} // namespace
// The packaged story holds for every kind of player: each love interest is won by a player
// after her in most runs, a careful player rarely fails, and for a random player no semester
// ends more than half of the runs that enter it, on either route.
TEST_F(ScreenPlayTest, ThePackagedStoryIsBalancedForEveryKindOfPlayer) {
    if (!fs::exists(testing::PACKAGED_ASSETS / "TXT" / "English" / "COWOK_SEMESTER_6.json"))
        GTEST_SKIP() << "the packaged story is built with the asset targets";
    ScreenSimOptions o;
    o.assets = testing::PACKAGED_ASSETS;
    o.language = "English";
    o.jobs = std::max(2, static_cast<int>(std::thread::hardware_concurrency()) / 2);
    std::ostringstream err;
    auto share = [](const ScreenSim::Report& r, const std::string& end) {
        return r.ends.count(end) ? static_cast<double>(r.ends.at(end)) / r.runs : 0.0;
    };
    o.gender = "COWOK";
    o.policy = PlayPolicy::Romance;
    o.runs = 30;
    for (const char* girl : {"Mita", "Rika", "Agnes", "Lena"}) {
        o.romance = girl;
        const ScreenSim::Report r = ScreenSim::simulate(o, err);
        EXPECT_GE(share(r, girl), 0.6) << "romance:" << girl;
    }
    for (const char* gender : {"COWOK", "CEWEK"}) {
        o.gender = gender;
        o.policy = PlayPolicy::Careful;
        o.runs = 30;
        EXPECT_LE(share(ScreenSim::simulate(o, err), "gameover"), 0.15) << "careful, " << gender;
        o.policy = PlayPolicy::Random;
        o.runs = 150;
        const ScreenSim::Report r = ScreenSim::simulate(o, err);
        for (const auto& [semester, causes] : r.gameOvers) {
            int failed = 0;
            for (const auto& [cause, count] : causes)
                failed += count;
            const int entered = r.survival.at(semester).front();
            EXPECT_LE(failed * 2, entered) << "random, " << gender << ", semester " << semester;
        }
    }
    EXPECT_TRUE(err.str().empty()) << err.str();
}

} // namespace tavik
