// Broken content on screen: a missing or unreadable picture list, picture, track, font, UI scene
// or semester script, met when a saved run in semester 2 is continued. Each ends within seconds either in the
// event shown without the missing part (a log line naming it, not one per event) or in the
// readable error panel, never in a loading screen that waits forever; the stored run is kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "core/GameBoot.h"
#include "core/GameController.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/headless/HeadlessRuntime.h"
#include "presentation/ContentErrorPanel.h"
#include "presentation/DialogueBox.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;
using GC = GameController;

const fs::path PACKAGED = TAVIK_BINARY_DIR "/assets";

struct BadContentCase {
    const char* what;
    const char* asset; // below the asset root, without its extension
    bool unreadable;   // true: garbage in its place; false: missing
    bool shown;        // the event is shown without it; false: the error panel
    const char* named; // what the log line (or the panel) names
};

// A tree of links to every packaged file, with the case's asset left out or replaced by bytes
// no reader accepts.
fs::path treeFor(const BadContentCase& c) {
    fs::path root =
        fs::temp_directory_path() /
        ("tavik-bad-content-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root);
    for (const auto& e : fs::recursive_directory_iterator(PACKAGED)) {
        if (!e.is_regular_file()) continue;
        const fs::path rel = fs::relative(e.path(), PACKAGED);
        fs::create_directories((root / rel).parent_path());
        if ((rel.parent_path() / rel.stem()).generic_string() != c.asset) {
            fs::create_symlink(e.path(), root / rel);
        } else if (c.unreadable) {
            std::ofstream(root / rel, std::ios::binary) << "\x89garbage\x00\xff{[";
        }
    }
    return root;
}

class BadContent : public ::testing::TestWithParam<BadContentCase> {
protected:
    void SetUp() override { log::setStderr(false); }
    void TearDown() override { log::setStderr(true); }
};

std::size_t occurrences(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

std::string withoutOpenCount(const std::string& record) {
    return std::regex_replace(record, std::regex("\"countOpen\":[0-9]+,"), "");
}

TEST_P(BadContent, EndsShownOrInTheErrorPanelAndKeepsTheRun) {
    const BadContentCase& c = GetParam();
    const fs::path root = treeFor(c);
    MemoryPreferenceStore store;
    {
        // A run in semester 2, played into its first event with the packaged content.
        GameController::requestNewRun({"Budi", "COWOK", 2, "English"});
        HeadlessRuntime first({.assetRoot = PACKAGED, .prefs = &store});
        ASSERT_TRUE(bootGame(first));
        GameController* game = GameController::Instance();
        ASSERT_TRUE(
            first.runUntil([&] { return game->stateManager_currentState == GC::STATE_GAMEPLAY; }, 1200));
        first.runFrames(120);
    }
    const auto before = store.get("tavik");
    ASSERT_TRUE(before && before->find("\"Budi\"") != std::string::npos);

    // The same run continued with the broken content.
    log::Capture capture(log::Level::Info);
    HeadlessRuntime rt({.assetRoot = root, .prefs = &store});
    ASSERT_TRUE(bootGame(rt));
    GameController* game = GameController::Instance();
    ASSERT_NE(game, nullptr);
    const bool menu = rt.runUntil(
        [&] {
            return game->stateManager_currentState == GC::STATE_MAINMENU ||
                   ContentErrorPanel::find(rt.world());
        },
        1200);
    ASSERT_TRUE(menu) << c.what << ": neither the main menu nor an error panel\n" << capture.text();
    if (!ContentErrorPanel::find(rt.world())) {
        game->SaveData()->Load();
        game->StateMainMenu_LoadGame(); // continue, as the main menu's button does
    }
    auto presented = [&] {
        DialogueBox* box = game->dialogue();
        return game->stateManager_currentState == GC::STATE_GAMEPLAY && box && box->question &&
               !box->question->text().empty();
    };
    ASSERT_TRUE(rt.runUntil([&] { return presented() || ContentErrorPanel::find(rt.world()); }, 60 * 20))
        << c.what << ": neither shown nor an error panel after 20 s (state "
        << game->stateManager_currentState << ")\n"
        << capture.text();
    rt.runFrames(60); // and it stays that way
    const std::string log = capture.text();
    if (c.shown) {
        EXPECT_TRUE(presented()) << c.what << "\n" << log;
        EXPECT_EQ(ContentErrorPanel::find(rt.world()), nullptr) << c.what;
        // Named in the log, once or twice (the loader and the reader), and not again per event.
        EXPECT_GE(occurrences(log, c.named), 1u) << c.what << "\n" << log;
        EXPECT_LE(occurrences(log, c.named), 2u) << c.what << "\n" << log;
    } else {
        ContentErrorPanel* panel = ContentErrorPanel::find(rt.world());
        ASSERT_NE(panel, nullptr) << c.what;
        EXPECT_NE(panel->message().find(c.named), std::string::npos) << c.what << ": " << panel->message();
        // The run is kept as it was (the main menu's opening count goes on, as on every start).
        EXPECT_EQ(withoutOpenCount(store.get("tavik").value_or("")), withoutOpenCount(*before)) << c.what;
    }
    const auto after = store.get("tavik");
    ASSERT_TRUE(after.has_value()) << c.what;
    EXPECT_NE(after->find("\"Budi\""), std::string::npos) << c.what;
    EXPECT_NE(after->find("\"Semester\":2"), std::string::npos) << c.what << ": no semester is skipped";
    fs::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(
    Assets, BadContent,
    ::testing::Values(
        BadContentCase{"background list missing", "TXT/BG_LIST", false, true, "TXT/BG_LIST"},
        BadContentCase{"background list unreadable", "TXT/BG_LIST", true, true, "TXT/BG_LIST"},
        BadContentCase{"character list missing", "TXT/CHARA_LIST", false, true, "TXT/CHARA_LIST"},
        BadContentCase{"banner table missing", "TXT/BANNERS", false, true, "TXT/BANNERS"},
        BadContentCase{"background picture missing", "IMG/BG/SCHOOL_GATE", false, true, "IMG/BG/SCHOOL_GATE"},
        BadContentCase{"background picture unreadable", "IMG/BG/SCHOOL_GATE", true, true,
                       "IMG/BG/SCHOOL_GATE"},
        BadContentCase{"track missing", "Sounds/BGM/6", false, true, "Sounds/BGM/6"},
        BadContentCase{"track unreadable", "Sounds/BGM/6", true, true, "Sounds/BGM/6"},
        BadContentCase{"semester script missing", "TXT/English/COWOK_SEMESTER_2", false, false,
                       "TXT/English/COWOK_SEMESTER_2"},
        BadContentCase{"semester script unreadable", "TXT/English/COWOK_SEMESTER_2", true, false,
                       "TXT/English/COWOK_SEMESTER_2"},
        BadContentCase{"in-game screen missing", "Scenes/UI_InGameMenu", false, false, "UI_InGameMenu"},
        BadContentCase{"in-game screen unreadable", "Scenes/UI_InGameMenu", true, false, "UI_InGameMenu"},
        BadContentCase{"a story picture the in-game screen needs", "IMG/CG/OPENING", false, false,
                       "IMG/CG/OPENING"},
        BadContentCase{"the main font missing", "Fonts/main", false, false, "Fonts/main"}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::replace_if(
            name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); },
            '_');
        return name;
    });

} // namespace
} // namespace tavik
