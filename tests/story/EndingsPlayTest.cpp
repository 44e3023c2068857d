// Replays recorded whole male runs, one per ending, through the selection engine and the record
// holder with the semester-end rules, in each language: the run finishes all six semesters, the
// love interest chooses the recorded ending script, that script plays to its end, and the
// gallery CGs shown are the recorded ones. The recordings are data (data/endings/*.answers);
// Endings.DISABLED_RecordFixtures finds and writes them again after the story changes:
//   tests_story --gtest_also_run_disabled_tests --gtest_filter=Endings.DISABLED_RecordFixtures
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "platform/Log.h"
#include "record/SaveData.h"
#include "story/StoryText.h"
#include "story/StoryWalk.h"
#include "tests/story/EndingRecording.h"
#include "tests/story/StoryPlay.h"

namespace tavik {
namespace {

using storyplay::SemesterWalk;
using storyplay::StoryRun;

using storyplay::joinAnswers;
using storyplay::Recording;
using storyplay::recordings;
const std::filesystem::path& FIXTURES = storyplay::ENDING_RECORDINGS;

class EndingsPlayTest : public ::testing::TestWithParam<std::tuple<const char*, bool>> {
protected:
    void SetUp() override {
        if (!storyplay::storyBuilt(language(), "COWOK_SEMESTER_6"))
            GTEST_SKIP() << "the packaged story is built with the asset targets (TAVIK_ASSETS)";
        log::setStderr(false);
    }
    void TearDown() override { log::setStderr(true); }
    static const char* language() { return std::get<0>(GetParam()); }
    // The same run again with the application restarted from the stored record between
    // semesters: what was saved must carry the run as well as the live record does.
    static bool restartBetweenSemesters() { return std::get<1>(GetParam()); }
};

// Every ending of the male route has its recording; the best friend's too.
TEST(Endings, EveryEndingHasARecording) {
    std::set<std::string> endings;
    for (const Recording& r : recordings())
        endings.insert(r.ending);
    EXPECT_EQ(endings, (std::set<std::string>{"Agnes_ENDING", "COWOK_JOMBLO_ENDING", "Kanca_ENDING",
                                              "Lena_ENDING", "Mita_ENDING", "Rika_ENDING"}));
}

TEST_P(EndingsPlayTest, RecordedRunReachesItsEnding) {
    const auto all = recordings();
    ASSERT_FALSE(all.empty()) << "no recordings under " << FIXTURES.string();
    for (const Recording& r : all) {
        SCOPED_TRACE(r.name + " (seed " + std::to_string(r.seed) + ")");
        StoryRun run(language(), r.seed);
        std::vector<std::string> gallery;
        for (int semester = 1; semester <= StoryEngine::LAST_SEMESTER; ++semester) {
            SCOPED_TRACE("semester " + std::to_string(semester));
            if (restartBetweenSemesters() && semester > 1) {
                ASSERT_TRUE(run.restart());
            }
            const auto& answers = r.semesters[static_cast<std::size_t>(semester - 1)];
            const SemesterWalk walk = run.replay(answers);
            ASSERT_TRUE(walk.loaded) << walk.script;
            ASSERT_FALSE(walk.gameOver) << "cause " << walk.gameOverState << " on day " << walk.lastDay;
            ASSERT_TRUE(walk.reachedDay60()) << "last day " << walk.lastDay;
            // The run asked for exactly the recorded answers: the story took the same path.
            ASSERT_EQ(joinAnswers(walk.answers), joinAnswers(answers));
            ASSERT_TRUE(walk.passedExam) << "academics " << run.record().stat(EStatusType::Aka);
            EXPECT_LE(walk.highestFlag, 2);
            EXPECT_LE(walk.highestFriendFlag, 1);
            EXPECT_LE(walk.flagsAtTwo, 1);
            for (const auto& cg : walk.cgs)
                if (storyplay::isGalleryCG(cg)) gallery.push_back(cg);
            ASSERT_TRUE(run.endSemester(walk));
        }
        if (restartBetweenSemesters()) {
            ASSERT_TRUE(run.restart());
        }
        EXPECT_EQ(run.record().GetFlagValueByName("Interest"), r.interest) << "the affection points";
        // The love interest chooses the script: the last answer decided the person of interest;
        // after a restart the script loader decides it from the stored flags.
        if (restartBetweenSemesters()) {
            EXPECT_FALSE(run.holder().personInterest().has_value());
            run.holder().GetPersonInterest();
        }
        ASSERT_TRUE(run.holder().personInterest().has_value());
        const auto love = run.holder().GetLoveInterest();
        const std::string expected =
            r.ending == "COWOK_JOMBLO_ENDING" ? "" : r.ending.substr(0, r.ending.find('_'));
        EXPECT_EQ(love.value_or(""), expected);
        const SemesterWalk ending = run.replay(r.endingAnswers);
        EXPECT_EQ(ending.script, std::string("TXT/") + language() + "/" + r.ending);
        ASSERT_TRUE(ending.loaded);
        EXPECT_FALSE(ending.gameOver);
        EXPECT_TRUE(ending.usedUp) << "the ending script plays to its end";
        EXPECT_EQ(ending.lastEventCG, "Ending");
        EXPECT_EQ(joinAnswers(ending.answers), joinAnswers(r.endingAnswers));
        if (r.ending == "Lena_ENDING") {
            EXPECT_TRUE(ending.shown.count("1.400000") && !ending.cgs.empty() &&
                        ending.cgs.front() == "Lena_4_End")
                << "the event the game lights with its particle effect";
        }
        for (const auto& cg : ending.cgs)
            if (storyplay::isGalleryCG(cg)) gallery.push_back(cg);
        EXPECT_EQ(gallery, r.gallery);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EndingsPlayTest,
                         ::testing::Combine(::testing::Values("Indonesia", "English", "Korea"),
                                            ::testing::Bool()));

// ---- the recorder ----

// Whom a recorded run is after. With a girl: her romantic answers, never another girl's, never
// the betrayal; without one: no girl's answers at all. Then every answer that brings affection
// (the best friend's ending, a girl's) or none (the single life; with a girl, the relationship
// that fades in year twelve because the affection never reached love).
struct Aim {
    std::string girl;          // empty: none
    bool affection = true;     // seek the answers that bring affection, or refuse them
    bool romanceFirst = false; // romance unless it ends the run; else unless it adds a warning
};

int warnings(const SaveData& record, const SemesterItem& event, int answer) {
    int n = 0;
    for (EStatusType type : ALL_STATUS_TYPES) {
        const int v = std::clamp(record.stat(type) + event.statChange(type, answer), 0, 100);
        n += v <= 20 || (type != EStatusType::Aka && v >= 80);
    }
    return n;
}

bool endsTheRun(const SaveData& record, const SemesterItem& event, int answer) {
    for (EStatusType type : ALL_STATUS_TYPES) {
        const int v = record.stat(type) + event.statChange(type, answer);
        if (v <= 0 || (type != EStatusType::Aka && v > 100)) return true;
    }
    return false;
}

// The part of "a|b" for an answer; a text without a bar is every answer's.
std::string partFor(const std::optional<std::string>& text, int answer) {
    return SemesterItem::hasText(text) ? storytext::answerPart(*text, answer) : std::string();
}

// How much an answer serves the aim: its own affection points and what the events it leads to
// give (their flags, their affection).
int romance(const Aim& aim, const SemesterItem& event, const StoryEngine& engine, int answer) {
    int interest = SaveData::parseDecimal(partFor(event.Interest, answer)).value_or(0);
    int flags = 0;
    const std::string next = partFor(event.NextEventID, answer);
    if (!next.empty()) {
        const std::string id = StoryEngine::Gameplay_GetEventID(std::string_view(next));
        for (const SemesterItem& row : engine.gameplay_semesterData.data) {
            if (row.EventID != id) continue;
            interest += SaveData::parseDecimal(partFor(row.Interest, 0)).value_or(0);
            if (!SemesterItem::hasText(row.Flag)) continue;
            for (const auto& entry : storytext::split(*row.Flag, ',')) {
                const auto pieces = storytext::split(entry, '_');
                const std::string name(pieces[0]);
                const int points = pieces.size() == 2 ? SaveData::parseDecimal(pieces[1]).value_or(1) : 1;
                const bool girl = std::find(storyplay::GIRLS.begin(), storyplay::GIRLS.end(), name) !=
                                  storyplay::GIRLS.end();
                if (name == aim.girl)
                    flags += points > 0 ? 1 : -1;
                else if (girl && points > 0)
                    flags -= 1;
            }
        }
    }
    return flags * 100 + (aim.affection ? interest : -interest);
}

storyplay::Policy aiming(const Aim& aim) {
    return [aim](const SaveData& record, const SemesterItem& event, const StoryEngine& engine) {
        const int a = romance(aim, event, engine, 0);
        const int b = romance(aim, event, engine, 1);
        if (a == b) return CarefulPolicy::answer(record, event);
        const int wanted = b > a ? 1 : 0;
        const int other = 1 - wanted;
        const bool tooRisky = aim.romanceFirst
                                  ? endsTheRun(record, event, wanted)
                                  : warnings(record, event, wanted) > warnings(record, event, other);
        return tooRisky ? other : wanted;
    };
}

struct Found {
    Recording recording;
    int galleryOfTheGirl = 0; // how many of her four gallery CGs the run showed
};

// Plays a whole run under the policy; the recording when it finishes all six semesters.
std::optional<Found> tryRun(const Aim& aim, std::uint64_t seed) {
    StoryRun run("English", seed);
    Recording r;
    r.seed = seed;
    const auto policy = aiming(aim);
    for (int semester = 1; semester <= StoryEngine::LAST_SEMESTER; ++semester) {
        const SemesterWalk walk = run.play(policy);
        if (!run.endSemester(walk) || walk.highestFlag > 2 || walk.highestFriendFlag > 1 ||
            walk.flagsAtTwo > 1)
            return std::nullopt;
        r.semesters.push_back(walk.answers);
        for (const auto& cg : walk.cgs)
            if (storyplay::isGalleryCG(cg)) r.gallery.push_back(cg);
    }
    r.interest = run.record().GetFlagValueByName("Interest");
    const SemesterWalk ending = run.play(policy);
    if (!ending.usedUp || ending.gameOver) return std::nullopt;
    r.ending = ending.script.substr(ending.script.rfind('/') + 1);
    r.endingAnswers = ending.answers;
    for (const auto& cg : ending.cgs)
        if (storyplay::isGalleryCG(cg)) r.gallery.push_back(cg);
    Found found{r, 0};
    for (const auto& cg : r.gallery)
        found.galleryOfTheGirl += !aim.girl.empty() && cg.starts_with(aim.girl + "_");
    return found;
}

void writeRecording(const Recording& r, const std::string& how) {
    std::filesystem::create_directories(FIXTURES);
    std::ofstream out(FIXTURES / (r.name + ".answers"));
    out << "# A whole male run that ends with " << r.ending
        << ", recorded by Endings.DISABLED_RecordFixtures\n"
        << "# (" << how << ").\n"
        << "# The seed of the run's random source, the ending, the affection points after semester 6, the\n"
        << "# gallery CGs shown in order, and per semester (then the ending script) the answer to every\n"
        << "# event shown, 0 where only one path exists.\n"
        << "seed: " << r.seed << "\n"
        << "ending: " << r.ending << "\n"
        << "interest: " << r.interest << "\n"
        << "gallery:";
    for (const auto& cg : r.gallery)
        out << " " << cg;
    out << "\n";
    for (std::size_t i = 0; i < r.semesters.size(); ++i)
        out << "semester " << i + 1 << ": " << joinAnswers(r.semesters[i]) << "\n";
    out << "ending answers: " << joinAnswers(r.endingAnswers) << "\n";
}

// Searches seeds and the two risk modes for a run to every ending and writes the first that
// reaches it (for a girl's ending, the first that shows all four of her gallery CGs, if any).
TEST(Endings, DISABLED_RecordFixtures) {
    if (!storyplay::storyBuilt("English", "COWOK_SEMESTER_6"))
        GTEST_SKIP() << "the packaged story is not built";
    log::setStderr(false);
    struct Wanted {
        std::string name;
        std::string ending;
        Aim aim;
        std::string how;
    };
    const Wanted wanted[] = {
        {"Mita", "Mita_ENDING", {"Mita"}, "the romantic answers of Mita only, refusing the betrayal"},
        {"Rika", "Rika_ENDING", {"Rika"}, "the romantic answers of Rika only, refusing the betrayal"},
        {"Agnes", "Agnes_ENDING", {"Agnes"}, "the romantic answers of Agnes only, refusing the betrayal"},
        {"Lena", "Lena_ENDING", {"Lena"}, "the romantic answers of Lena only, refusing the betrayal"},
        {"Kanca", "Kanca_ENDING", {""}, "no girl's answers, every answer that brings affection"},
        {"Jomblo", "COWOK_JOMBLO_ENDING", {"", false}, "no girl's answers, no answer that brings affection"},
        {"JombloAfterMita",
         "COWOK_JOMBLO_ENDING",
         {"Mita", false},
         "together with Mita, but no answer that brings affection: the relationship fades in year twelve"},
    };
    for (const Wanted& w : wanted) {
        std::optional<Found> best;
        bool romanceFirst = false;
        auto done = [&] {
            return best && (w.aim.girl.empty() || !w.aim.affection || best->galleryOfTheGirl == 4);
        };
        for (bool mode : {false, true}) {
            for (std::uint64_t seed = 1; seed <= 200 && !done(); ++seed) {
                Aim aim = w.aim;
                aim.romanceFirst = mode;
                auto found = tryRun(aim, seed);
                if (!found || found->recording.ending != w.ending) continue;
                if (!best || found->galleryOfTheGirl > best->galleryOfTheGirl) {
                    best = found;
                    romanceFirst = mode;
                }
            }
        }
        EXPECT_TRUE(best.has_value()) << "no run reaches " << w.ending << " for " << w.name;
        if (!best) continue;
        best->recording.name = w.name;
        writeRecording(best->recording, "careful; " + w.how +
                                            "; an answer the aim wants is refused only when " +
                                            (romanceFirst ? "it ends the run" : "it adds a warning zone"));
        std::cout << w.name << ": seed " << best->recording.seed << ", interest " << best->recording.interest
                  << ", gallery " << best->recording.gallery.size() << "\n";
    }
    log::setStderr(true);
}

} // namespace
} // namespace tavik
