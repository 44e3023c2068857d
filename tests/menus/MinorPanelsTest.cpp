// The main menu's small panels played through taps and the back key: the exit confirmation
// (its message by relationship, cancel, and a quit that saves first), the other games (only web
// addresses open), and the credits (no skip in their first second, then back to a reloaded
// menu through the loading screen and its tip).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "core/LoadingController.h"
#include "platform/Label.h"
#include "record/Constants.h"
#include "tests/menus/MenuFixture.h"

namespace tavik {
namespace {

using testing::Menus;
using GC = GameController;
namespace fs = std::filesystem;

// Longer paths are joined to these prefixes by plain concatenation, so each one keeps its trailing
// slash.
constexpr const char* PANELS = "UI_MainMenu/Canvas/Panels/";
const std::string COLUMN = std::string(PANELS) + "panelMainMenu/";
const std::string EXIT = std::string(PANELS) + "panelClose/";
const std::string GAMES = std::string(PANELS) + "panelMoreGames/";
const std::string CREDITS = std::string(PANELS) + "panelCredits/";

// A null node gives null instead of a crash, so a wrong path shows up as a failed check.
Label* labelAt(Node* n) {
    return n ? n->getComponent<Label>() : nullptr;
}
// The placeholder makes a missing label readable in the failure output: the comparison reports
// "(no label)" against the expected caption.
std::string text(Node* n) {
    Label* l = labelAt(n);
    return l ? l->text() : "(no label)";
}

// Remembers whether every flush came before the device was asked to quit.
class WatchedStore final : public PreferenceStore {
public:
    // The device comes as the address of a pointer because the store is built with the fixture,
    // before a runtime exists. The test fills that pointer after boot, and flush() reads it afresh
    // on each call.
    WatchedStore(PreferenceStore& inner, const Device* const* device) : inner_(inner), device_(device) {}
    std::optional<std::string> get(std::string_view key) const override { return inner_.get(key); }
    // The value is passed on at once, so the game reads back what it wrote; the counter only
    // records that a flush is still owed.
    void set(std::string_view key, std::string_view value) override {
        inner_.set(key, value);
        ++unflushed;
    }
    void deleteAll() override { inner_.deleteAll(); }
    void flush() override {
        // The count goes back to zero only while a device is known and has not been asked to quit.
        // Set, flush, quit ends at 0; set, quit, flush stays at 1, which is how a late flush is
        // told from one in time.
        if (*device_ && !(*device_)->quitRequested()) unflushed = 0;
    }
    int unflushed = 0; // sets not yet flushed while the game still ran

private:
    // Both members are borrowed: the inner store and the pointer variable must outlive this
    // wrapper.
    PreferenceStore& inner_;
    const Device* const* device_;
};

class MinorPanels : public Menus {
protected:
    // Members of a derived class are destroyed before those of its base, so a runtime still held
    // by the base would outlive the watched store it may have been given. Resetting it here
    // reverses that order.
    ~MinorPanels() override { rt.reset(); } // before the watched store goes
    // A store over prefs that tells whether the game flushed it before it quit.
    const Device* device = nullptr;
    // Used only by a test that points store at it before boot; the other tests run on the
    // fixture's usual store.
    WatchedStore watched{prefs, &device};
    // Waits for the main column, recognised by its Continue button. A failed ASSERT here leaves
    // only this helper, not the test that called it, so later failures in the same test may just
    // follow from this one.
    void toColumn() {
        ASSERT_TRUE(rt->runUntil([&] { return shown(COLUMN + "Continue"); }, 700));
    }
};

// ---- the exit confirmation ----

struct ExitCase {
    // One saved game and the exit panel expected from it. The strings are plain C strings and none
    // may be null: person is dereferenced to see whether it is empty.
    const char* language;
    const char* gender;
    const char* person; // "" for none: the friend
    int semester;
    const char* title;
    const char* message;
    const char* cancel;
    // Asset path of the face expected on the message; it follows the language.
    const char* font;
};

class ExitMessages : public MinorPanels, public ::testing::WithParamInterface<ExitCase> {};

// The record is written before boot, so the panel is judged on what the game loads from a save.
// The relationship goes in as a flag only and no love value is set, which is what makes semester 5
// fall back to the friend.
TEST_P(ExitMessages, NameThePersonOfInterestOrTheFriend) {
    const ExitCase& c = GetParam();
    storeRecord([&](SaveData& d) {
        d.Language = c.language;
        d.Gender = c.gender;
        d.Name = "Budi";
        d.Semester = c.semester;
        // Names and values are parallel lists: the person is the third name and takes the third
        // value, the one that marks a relationship. With an empty person both lists keep their
        // defaults.
        if (*c.person) {
            d.FlagName = {"Interest", "Lena", c.person};
            d.FlagValue = {3, 1, Constants::IN_RELATIONSHIP_VALUE};
        }
    });
    boot();
    toColumn();
    tap(COLUMN + "Exit");
    ASSERT_TRUE(shown(EXIT + "Panel"));
    // The column gives way while the question is up, so its buttons cannot be tapped behind the
    // panel.
    EXPECT_FALSE(shown(COLUMN + "Continue"));
    EXPECT_EQ(text(at(EXIT + "Panel/Title")), c.title);
    EXPECT_EQ(text(at(EXIT + "Panel/Text")), c.message);
    EXPECT_EQ(text(at(EXIT + "Panel/Cancel/Text")), c.cancel);
    // Compares the font object, not its path, which relies on the library handing out the same
    // font again while a label holds it.
    EXPECT_EQ(labelAt(at(EXIT + "Panel/Text"))->font(), rt->assets().font(c.font));
}

// The two Mita rows differ only in the semester and pin the boundary: at 4 the message names her,
// at 5 the same flag no longer suffices. The space that ends the Agnes message is part of the
// expected text.
INSTANTIATE_TEST_SUITE_P(
    People, ExitMessages,
    ::testing::Values(ExitCase{"English", "COWOK", "", 2, "Exit",
                               "Are you sure want to back to your Tavik Life ?", "Cancel", "Fonts/main-bold"},
                      ExitCase{"English", "COWOK", "Rika", 3, "Exit",
                               "Are you sure want to leave Rika alone ?", "Cancel", "Fonts/main-bold"},
                      // From semester 5 a relationship needs love as well: without it the friend is left.
                      ExitCase{"Indonesia", "CEWEK", "Mita", 5, "Keluar",
                               "Apa anda ingin kembali ke kehidupan Tavik lagi ?", "Cancel",
                               "Fonts/main-bold"},
                      ExitCase{"Indonesia", "CEWEK", "Mita", 4, "Keluar",
                               "Apa anda yakin mau meninggalkan Mita ?", "Cancel", "Fonts/main-bold"},
                      ExitCase{"Korea", "COWOK", "", 1, "나가기", "다시 Tavik 속 인생으로 돌아갈까요?",
                               "취소", "Fonts/hangul-bold"},
                      ExitCase{"Korea", "COWOK", "Agnes", 2, "나가기", "혼자 Agnes를 떠나실 건가요? ", "취소",
                               "Fonts/hangul-bold"}),
    [](const auto& info) {
        // Test names must be unique and free of punctuation. The semester keeps the two Mita rows
        // apart, as in IndonesiaMitaSemester5 and IndonesiaMitaSemester4; a row without a person
        // reads EnglishFriendSemester2.
        return std::string(info.param.language) + (*info.param.person ? info.param.person : "Friend") +
               "Semester" + std::to_string(info.param.semester);
    });

TEST_F(MinorPanels, TheExitPanelCancelsByButtonAndBackKeyAndQuitsOnlyOnceEverythingIsSaved) {
    // Has to be set before boot(), which starts the game on whatever store points to.
    store = &watched;
    storeRecord([](SaveData&) {});
    boot();
    // The device exists only once the game has booted. Until this line the watched store ignores
    // flushes, so its count covers the writes of the start as well.
    device = &rt->device();
    toColumn();
    tap(COLUMN + "Exit");
    ASSERT_TRUE(shown(EXIT + "Panel"));
    tap(EXIT + "Panel/Cancel");
    EXPECT_FALSE(shown(EXIT + "Panel"));
    EXPECT_TRUE(shown(COLUMN + "Continue"));
    // The back key on the column opens the panel, and on the panel closes it again.
    rt->back();
    // The key takes effect in the frames that follow, so they must run before the screen is read.
    rt->runFrames(2);
    ASSERT_TRUE(shown(EXIT + "Panel"));
    rt->back();
    rt->runFrames(2);
    EXPECT_FALSE(shown(EXIT + "Panel"));
    EXPECT_TRUE(shown(COLUMN + "Continue"));
    // Opening and closing the question, by button or by key, must not quit by itself.
    EXPECT_FALSE(rt->device().quitRequested());

    tap(COLUMN + "Exit");
    // This write puts the count above zero whatever the game flushed before. The 0 expected below
    // can then come only from a flush made after this line and before the quit.
    watched.set("probe", "a change of this very frame");
    tap(EXIT + "Panel/Exit");
    EXPECT_TRUE(rt->device().quitRequested());
    EXPECT_EQ(watched.unflushed, 0) << "the store was flushed before the quit";
}

// ---- the other games ----

TEST_F(MinorPanels, MoreGamesOpensTheGamesPagesAndClosesByButtonAndBackKey) {
    // Korean is stored so that the title and the greeting checked below differ from the English
    // captions.
    storeRecord([](SaveData& d) { d.Language = "Korea"; });
    boot();
    toColumn();
    tap(COLUMN + "MoreGames");
    ASSERT_TRUE(shown(GAMES + "Panel"));
    EXPECT_EQ(text(at(GAMES + "Panel/Title")), "다른 게임");
    tap(GAMES + "Panel/Game1");
    tap(GAMES + "Panel/AllGames");
    // The whole list is compared, so the order of the two taps counts and an extra or repeated
    // opening fails too.
    EXPECT_EQ(rt->device().openedUrls(), (std::vector<std::string>{"https://tavik.example/games/kampus",
                                                                   "https://tavik.example/games"}));
    EXPECT_EQ(text(at(GAMES + "Panel/News")), "Tavik에서 즐거운 시간 보내세요!")
        << "no answer from the news address: the greeting of the player's language stays";
    rt->back();
    rt->runFrames(2);
    EXPECT_FALSE(shown(GAMES + "Panel"));
    EXPECT_TRUE(shown(COLUMN + "Continue"));
    EXPECT_FALSE(shown(EXIT + "Panel")) << "the key closed the panel and opened nothing else";
    // The panel is opened a second time to try its other way out, the Back button.
    tap(COLUMN + "MoreGames");
    tap(GAMES + "Panel/Back");
    EXPECT_FALSE(shown(GAMES + "Panel"));
    EXPECT_TRUE(shown(COLUMN + "Continue"));
}

// Needs a running test, since the test info is null outside of one. The result serves as a
// directory name.
std::string testName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Suites and tests with parameters carry slashes in their names, which would make nested
    // directories. "Addresses/GameAddresses" becomes "Addresses_GameAddresses".
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

// The packaged assets with the first game's address replaced in the main menu's scene.
fs::path assetsWithGameAddress(const std::string& address) {
    const fs::path packaged = TAVIK_BINARY_DIR "/assets";
    // Each case gets a tree of its own, so cases run side by side do not overwrite each other's
    // scene.
    fs::path root = fs::path(TAVIK_BINARY_DIR) / "menus_tree" / testName();
    // Links left from an earlier run would make create_symlink throw. remove_all deletes the links
    // themselves and does not follow them, so the packaged assets stay.
    fs::remove_all(root);
    fs::create_directories(root / "Scenes");
    // Everything but Scenes is linked, not copied. Scenes has to be a real directory, because one
    // file in it will differ.
    for (const auto& entry : fs::directory_iterator(packaged))
        if (entry.path().filename() != "Scenes")
            fs::create_symlink(entry.path(), root / entry.path().filename());
    // The main menu's scene is left out here: writing through a link to it would change the
    // packaged file that the other tests use.
    for (const auto& entry : fs::directory_iterator(packaged / "Scenes"))
        if (entry.path().filename() != "UI_MainMenu.json")
            fs::create_symlink(entry.path(), root / "Scenes" / entry.path().filename());
    std::stringstream scene;
    scene << std::ifstream(packaged / "Scenes" / "UI_MainMenu.json").rdbuf();
    std::string json = scene.str();
    // The quotes belong to the search, so only a complete JSON string matches and not a longer
    // address that begins the same way.
    const std::string from = "\"https://tavik.example/games/kampus\"";
    std::size_t at = json.find(from);
    // An empty path tells the caller that the scene no longer holds the expected address. The test
    // asserts on it, since otherwise the refusal cases would run against an unchanged scene.
    if (at == std::string::npos) return {};
    json.replace(at, from.size(), "\"" + address + "\""); // the cases need no escapes
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // path is returned.
    std::ofstream(root / "Scenes" / "UI_MainMenu.json") << json;
    return root;
}

// An address put into the scene, and whether a tap on the game may hand it to the device.
struct AddressCase {
    const char* address;
    bool opens;
};

class GameAddresses : public MinorPanels, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(GameAddresses, OnlyWebAddressesAreOpened) {
    // The changed tree must be in place before boot(), which loads the scene from it.
    assets = assetsWithGameAddress(GetParam().address);
    ASSERT_FALSE(assets.empty());
    storeRecord([](SaveData&) {});
    boot();
    toColumn();
    tap(COLUMN + "MoreGames");
    tap(GAMES + "Panel/Game1");
    // Expects exactly one opening of the same address, unaltered, or none at all.
    EXPECT_EQ(rt->device().openedUrls(),
              GetParam().opens ? std::vector<std::string>{GetParam().address} : std::vector<std::string>{});
    EXPECT_TRUE(shown(GAMES + "Panel")) << "a refused address changes nothing on screen";
}

// Both web schemes open, with or without a query. The refused rows cover other schemes, a space
// inside an otherwise good https address, and an empty address.
INSTANTIATE_TEST_SUITE_P(Addresses, GameAddresses,
                         ::testing::Values(AddressCase{"https://tavik.example/games/kampus", true},
                                           AddressCase{"http://tavik.example/kampus?from=menu", true},
                                           AddressCase{"file:///etc/passwd", false},
                                           AddressCase{"javascript:alert(1)", false},
                                           AddressCase{"ftp://tavik.example/kampus", false},
                                           AddressCase{"https://tavik.example/a b", false},
                                           AddressCase{"tavik://open", false}, AddressCase{"", false}),
                         [](const auto& info) {
                             // Only letters and digits of the address are kept, so the index keeps
                             // the names unique and not empty: the last row, with no address, is
                             // just "7_".
                             std::string name = std::to_string(info.index) + "_";
                             // The cast matters because isalnum is undefined for negative values,
                             // which a plain char can hold.
                             for (char c : std::string(info.param.address))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

// ---- the credits ----

enum class Leave { Tap, BackKey };

// The other games and the credits speak the player's language, every caption of them.
TEST_F(MinorPanels, TheOtherGamesAndTheCreditsSpeakThePlayersLanguage) {
    struct Case {
        std::string language, title, allGames, creditsButton, greeting, creditsTitle;
    };
    // The game is booted afresh for each row, so the language arrives through the saved record and
    // not through a switch on the running menu.
    for (const Case& c :
         {Case{"English", "MORE GAMES", "All games", "Credits", "Have fun in Tavik!", "CREDITS"},
          Case{"Indonesia", "GAMES LAINNYA", "Semua games", "Kredit", "Selamat bermain di Tavik!", "KREDIT"},
          Case{"Korea", "다른 게임", "모든 게임", "만든 사람들", "Tavik에서 즐거운 시간 보내세요!",
               "만든 사람들"}}) {
        // Names the language in the message of a failure inside this round.
        SCOPED_TRACE(c.language);
        storeRecord([&](SaveData& d) { d.Language = c.language; });
        boot();
        toColumn();
        tap(COLUMN + "MoreGames");
        ASSERT_TRUE(shown(GAMES + "Panel"));
        EXPECT_EQ(text(at(GAMES + "Panel/Title")), c.title);
        EXPECT_EQ(text(at(GAMES + "Panel/AllGames/Text")), c.allGames);
        EXPECT_EQ(text(at(GAMES + "Panel/Credits/Text")), c.creditsButton);
        EXPECT_EQ(text(at(GAMES + "Panel/News")), c.greeting);
        tap(GAMES + "Panel/Credits");
        ASSERT_TRUE(rt->runUntil([&] { return shown(CREDITS + "Roll"); }, 120));
        EXPECT_EQ(text(at(CREDITS + "TitleBand/Title")), c.creditsTitle);
    }
}

class CreditsLeave : public MinorPanels, public ::testing::WithParamInterface<Leave> {};

// The first attempt comes as soon as the roll shows, the second about 0.8 seconds later, still
// inside the first second, and the third after about 1.6 seconds. Only the third may leave.
TEST_P(CreditsLeave, WaitASecondThenReloadTheMenuThroughTheLoadingScreen) {
    storeRecord([](SaveData&) {});
    boot();
    toColumn();
    tap(COLUMN + "MoreGames");
    tap(GAMES + "Panel/Credits");
    ASSERT_TRUE(rt->runUntil([&] { return shown(CREDITS + "Roll"); }, 120));
    EXPECT_EQ(text(at(CREDITS + "TitleBand/Title")), "CREDITS");
    // Taken before time passes, as the starting point for the scroll check.
    const float startY = at(CREDITS + "Roll")->rect().position.y;
    auto leave = [&] {
        if (GetParam() == Leave::Tap)
            tap(CREDITS + "TapArea");
        else {
            // The key is followed by one frame so that it is handled at this point in time and not
            // later in the wait.
            rt->back();
            rt->runFrames(1);
        }
    };
    leave(); // too early: the credits stay
    rt->runSeconds(0.8);
    leave();
    rt->runSeconds(0.8);
    // By now the first second is over, so this also shows that an early attempt is dropped and not
    // kept for later: a remembered one would have left already.
    ASSERT_TRUE(shown(CREDITS + "Roll"));
    EXPECT_TRUE(shown(GAMES + "Panel")) << "the panel under the credits kept its place";
    // In these rects y grows upward. The margin of 50 asks for clear movement without fixing the
    // speed.
    EXPECT_GT(at(CREDITS + "Roll")->rect().position.y, startY + 50) << "the roll scrolls up";
    // The credits belong to the main menu's state; it changes only when they are left.
    EXPECT_EQ(game->stateManager_currentState, GC::STATE_MAINMENU);

    leave();
    ASSERT_TRUE(untilState(GC::STATE_LOADING, 120));
    LoadingController* loading = game->loadingRoot()->getComponent<LoadingController>();
    ASSERT_NE(loading, nullptr);
    const auto tips = LoadingController::defaultTips();
    const std::string tip = loading->txtTips->text();
    // Any of the default tips will do, since the test does not fix which one is picked.
    EXPECT_NE(std::find(tips.begin(), tips.end(), tip), tips.end())
        << "the loading screen shows a tip: " << tip;
    ASSERT_TRUE(untilState(GC::STATE_MAINMENU));
    // The column showing again proves that the menu was really rebuilt and usable, not merely that
    // the state changed back.
    toColumn();
    EXPECT_FALSE(shown(CREDITS + "Roll"));
}

INSTANTIATE_TEST_SUITE_P(Ways, CreditsLeave, ::testing::Values(Leave::Tap, Leave::BackKey),
                         [](const auto& info) { return info.param == Leave::Tap ? "Tap" : "BackKey"; });

} // namespace
} // namespace tavik
