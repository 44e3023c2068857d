// Plays the packaged first semester of the male route in each language with the selection
// engine, from a new game to the answer on day 60, under fixed answer policies: a sensible
// player passes the exam, players who neglect study or sleep do not.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/RandomSource.h"
#include "platform/ResourceLoader.h"
#include "platform/Services.h"
#include "record/GAME_OVER.h"
#include "record/SaveDataHelper.h"
#include "story/StoryCallbacks.h"
#include "story/StoryEngine.h"

namespace tavik {
namespace {

const std::filesystem::path ASSETS = TAVIK_BINARY_DIR "/assets";
constexpr std::array<EStatusType, 5> STATS = {EStatusType::Kes, EStatusType::Mod, EStatusType::Aka,
                                              EStatusType::Soc, EStatusType::Mon};

struct Callbacks final : StoryCallbacks {
    bool gameOver = false;
    bool semesterEnded = false;
    void GameOver() override { gameOver = true; }
    void NextSemester() override { semesterEnded = true; }
};

using Policy = std::function<int(const SaveData&, const SemesterItem&)>;

// The stats after an answer, clamped to 0..100 as the band table does.
std::array<int, 5> after(const SaveData& record, const SemesterItem& event, int answer) {
    std::array<int, 5> values{};
    for (std::size_t i = 0; i < STATS.size(); ++i)
        values[i] = std::clamp(record.stat(STATS[i]) + event.statChange(STATS[i], answer), 0, 100);
    return values;
}

// The warning zones of the in-game menu: 20 or less, or 80 or more (high academics excepted).
int warnings(const std::array<int, 5>& v) {
    int n = 0;
    for (std::size_t i = 0; i < STATS.size(); ++i)
        n += v[i] <= 20 || (STATS[i] != EStatusType::Aka && v[i] >= 80);
    return n;
}

// Fewest stats in a warning zone after the answer, then academics (up to 90), then the lowest
// other stat as high as possible; a tie takes the first answer.
int sensible(const SaveData& record, const SemesterItem& event) {
    auto score = [&](int answer) {
        const auto v = after(record, event, answer);
        const int others = std::min({v[0], v[1], v[3], v[4]});
        return std::make_tuple(-warnings(v), std::min(v[2], 90), others);
    };
    return score(1) > score(0) ? 1 : 0;
}

// Always the answer that gives the less (or loses the more) of one stat.
Policy neglecting(EStatusType type) {
    return [type](const SaveData&, const SemesterItem& event) {
        return event.statChange(type, 1) < event.statChange(type, 0) ? 1 : 0;
    };
}

struct Walk {
    int lastDay = 0;
    int answersOnDay52 = 0;
    int eventsShown = 0;
    bool gameOver = false;
    bool passedExam = false;
    int gameOverState = 0;
    std::set<std::string> shown;
    int highestFlag = 0;
    int highestFriendFlag = 0;
};

class Semester1PlayTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(ASSETS / "TXT" / GetParam() / "COWOK_SEMESTER_1.json"))
            GTEST_SKIP() << "the packaged story is built with the asset targets (TAVIK_ASSETS)";
        log::setStderr(false);
        previous_ = services();
        services() = Services{&prefs_, &resources_, &random_};
    }
    void TearDown() override {
        services() = previous_;
        log::setStderr(true);
    }

    Walk play(const Policy& policy, std::uint64_t seed) {
        random_ = RandomSource(seed);
        SaveDataHelper holder;
        holder.DefaultStat();
        holder.DefaultInfo();
        SaveData& record = holder.CurrentSaveData;
        record.Name = "Budi";
        record.Language = GetParam();
        record.Gender = "COWOK";
        Callbacks callbacks;
        StoryEngine engine(holder, random_, callbacks);
        const auto text = engine.StateGameplay_LoadSemesterScript(resources_);
        EXPECT_TRUE(text.has_value());
        if (!text || !engine.StateGameplay_ParseSemesterScript(*text)) return {};
        engine.Gameplay_GetInitialEvent();

        Walk walk;
        for (int answers = 0; answers < 1000; ++answers) {
            const SemesterItem& event = engine.gameplay_activeEvent;
            ++walk.eventsShown;
            walk.shown.insert(event.EventID.value_or(""));
            walk.lastDay = record.Day;
            // The semester ends on the answer given from day 60 on, before it is applied.
            if (record.Day >= 60 || callbacks.semesterEnded) break;
            if (record.Day == 52) ++walk.answersOnDay52;
            const bool single = event.CG.has_value() || event.isNarration();
            engine.Gameplay_GetNextEvent(single ? 0 : policy(record, event));
            holder.GetPersonInterest();
            for (std::size_t i = 0; i < record.FlagName.size(); ++i) {
                if (record.FlagName[i] == "Interest") continue;
                walk.highestFlag = std::max(walk.highestFlag, record.FlagValue[i]);
                if (record.FlagName[i] == "Kanca")
                    walk.highestFriendFlag = std::max(walk.highestFriendFlag, record.FlagValue[i]);
            }
            if (callbacks.gameOver) {
                walk.gameOver = true;
                walk.gameOverState = record.GameOverState;
                return walk;
            }
        }
        walk.passedExam = holder.CheckNewSemesterStatsPass();
        return walk;
    }

    MemoryPreferenceStore prefs_;
    ResourceLoader resources_{ASSETS};
    RandomSource random_;
    Services previous_;
};

TEST_P(Semester1PlayTest, SensiblePlayerReachesDay60AndPassesTheExam) {
    for (std::uint64_t seed : {1u, 7u, 42u}) {
        const Walk walk = play(sensible, seed);
        EXPECT_FALSE(walk.gameOver) << "seed " << seed << ", cause " << walk.gameOverState;
        EXPECT_EQ(walk.lastDay, 60) << "seed " << seed;
        EXPECT_EQ(walk.answersOnDay52, 1) << "the exam alert opens on the one answer of day 52";
        EXPECT_GE(walk.eventsShown, 70);
        EXPECT_TRUE(walk.passedExam) << "seed " << seed;
        EXPECT_TRUE(walk.shown.count("5.000000")) << "the orientation achievement event";
        EXPECT_LE(walk.highestFlag, 2) << "a flag above 2 would end every relationship";
        EXPECT_LE(walk.highestFriendFlag, 1);
    }
}

TEST_P(Semester1PlayTest, NeglectShowsInTheResult) {
    struct Case {
        const char* who;
        Policy policy;
        int gameOver; // 0: reaches day 60 and fails the exam instead
    };
    const Case cases[] = {
        {"always the second answer", [](const SaveData&, const SemesterItem&) { return 1; }, 0},
        {"never sleeps", neglecting(EStatusType::Kes), static_cast<int>(GAME_OVER::MIN_KES)},
        {"spends everything", neglecting(EStatusType::Mon), static_cast<int>(GAME_OVER::MIN_MON)},
        {"avoids everyone", neglecting(EStatusType::Soc), static_cast<int>(GAME_OVER::MIN_SOC)},
    };
    for (const Case& c : cases) {
        const Walk walk = play(c.policy, 3);
        if (c.gameOver == 0) {
            EXPECT_FALSE(walk.gameOver) << c.who;
            EXPECT_EQ(walk.lastDay, 60) << c.who;
            EXPECT_FALSE(walk.passedExam) << c.who;
        } else {
            EXPECT_TRUE(walk.gameOver) << c.who;
            EXPECT_EQ(walk.gameOverState, c.gameOver) << c.who;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Semester1PlayTest, ::testing::Values("Indonesia", "English", "Korea"));

} // namespace
} // namespace tavik
