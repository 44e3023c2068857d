// The screens that wait on the network, in the real window, recorded by hand in each language:
// the advert panel of the second chance with the desktop's sponsor card (no connectivity check:
// waiting, then the offer, then the card itself) and with a networked advert service (the
// waiting dots while the check waits on a local server that never answers, then the
// disconnected text after its time-outs); and More Games with a news answer too long for its
// line (cut after a whole word, with an ellipsis).
//   TAVIK_RECORD_DIR=/some/folder tests_sdl --gtest_also_run_disabled_tests
//       --gtest_filter='AdvertPanelWindow.DISABLED_*:NewsWindow.DISABLED_*'
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <functional>
#include <memory>

#include "core/GameBoot.h"
#include "core/GameController.h"
#include "menus/NewsUpdate.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/PreferenceStore.h"
#include "platform/sdl/SdlRuntime.h"
#include "presentation/InGameMenuController.h"
#include "record/GAME_OVER.h"
#include "services/SponsorCardAdverts.h"
#include "services/checkConnectionClass.h"
#include "tests/sdl/LocalHttpServer.h"
#include "tests/sdl/SdlTestSupport.h"
#include "tests/sdl/WindowPlayer.h"

namespace tavik {
namespace {

using test::haveDisplay;
using test::TempDir;
using test::WindowPlayer;
namespace fs = std::filesystem;

constexpr const char* RESULT = "UI_InGameMenu/InGameMenu/GameOverPanel/Panel/";
constexpr const char* PANEL = "UI_InGameMenu/InGameMenu/PanelAds/Panel/";

class AdvertPanelWindow : public WindowPlayer {
protected:
    // The game in a 540 x 960 window, booted (the developer start first, when asked for).
    void openWindow(AdvertService* adverts) {
        rt.reset();
        data = std::make_unique<TempDir>("network-window");
        std::string error;
        rt = SdlRuntime::open({.assetRoot = TAVIK_BINARY_DIR "/assets",
                               .dataDir = data->path,
                               .prefs = &prefs,
                               .windowWidth = 540,
                               .windowHeight = 960,
                               .adverts = adverts},
                              error);
        ASSERT_TRUE(rt) << error;
        ASSERT_TRUE(bootGame(*rt));
    }
    // On the result screen of a game over in `language`.
    void toResult(const char* language, AdvertService* adverts) {
        GameController::requestNewRun({"Budi", "COWOK", 2, language});
        openWindow(adverts);
        GameController* game = GameController::Instance();
        ASSERT_TRUE(until([&] {
            Node* loading = game->loadingRoot();
            return game->stateManager_currentState == GameController::STATE_GAMEPLAY &&
                   game->stateGameplay_state == GameController::STATE_GAMEPLAY_READY &&
                   (!loading || !loading->activeInHierarchy());
        }));
        game->SaveData()->CurrentSaveData.GameOverState = gameOverValue(GAME_OVER::MIN_MON);
        game->ui_controller.get()->GameOver();
        frames(40);
    }
    void save(const std::string& name) {
        const char* dir = std::getenv("TAVIK_RECORD_DIR");
        EXPECT_TRUE(rt->saveWindowScreenshot(fs::path(dir ? dir : ".") / (name + ".png")));
    }

    std::unique_ptr<TempDir> data;
    MemoryPreferenceStore prefs;
};

constexpr const char* LANGUAGES[] = {"Indonesia", "English", "Korea"};

TEST_F(AdvertPanelWindow, DISABLED_RecordTheSponsorCardOffer) {
    for (const char* language : LANGUAGES) {
        SponsorCardAdverts cards;
        toResult(language, &cards);
        click(std::string(RESULT) + "SecondChance");
        frames(20);
        save(std::string("advert_waiting_") + language);
        ASSERT_TRUE(until([&] { return shown(std::string(PANEL) + "Watch"); }));
        frames(5);
        save(std::string("advert_offer_") + language);
        click(std::string(PANEL) + "Watch");
        frames(60);
        save(std::string("advert_card_") + language);
        rt.reset(); // the window closes while the card plays
    }
}

TEST_F(AdvertPanelWindow, DISABLED_RecordTheConnectivityCheckDots) {
    test::LocalHttpServer server({{"/held", {.silent = true}}});
    for (const char* language : LANGUAGES) {
        toResult(language, nullptr); // the in-process stand-in: a networked service
        checkConnectionClass::Instance()->page = "127.0.0.1:" + std::to_string(server.port()) + "/held";
        click(std::string(RESULT) + "SecondChance");
        frames(150);
        save(std::string("advert_check_dots_") + language);
        frames(60 * 7);
        save(std::string("advert_check_end_") + language);
    }
}

class NewsWindow : public AdvertPanelWindow {};

TEST_F(NewsWindow, DISABLED_RecordALongNewsLine) {
    test::LocalHttpServer server({{"/news",
                                   {.body = "Libur semester dimulai Senin depan! Jangan lupa membawa buku "
                                            "rapor, seragam olahraga, dan surat izin orang tua ke sekolah "
                                            "pada hari pertama, karena wali kelas akan memeriksa semuanya "
                                            "satu per satu sebelum upacara dimulai."}}});
    for (const char* language : LANGUAGES) {
        prefs.set("lang", language);
        SaveData d;
        d.Language = language;
        d.languageDone = true;
        prefs.set("tavik", d.toJson());
        openWindow(nullptr);
        const std::string column = "UI_MainMenu/Canvas/Panels/panelMainMenu/";
        ASSERT_TRUE(until([&] { return shown(column + "MoreGames"); }));
        frames(120);
        rt->world()
            .find("UI_MainMenu/Canvas/Panels/panelMoreGames/Panel/News")
            ->getComponent<NewsUpdate>()
            ->url = server.url("/news");
        click(column + "MoreGames");
        Label* news =
            rt->world().find("UI_MainMenu/Canvas/Panels/panelMoreGames/Panel/News")->getComponent<Label>();
        EXPECT_TRUE(until([&] {
            SDL_Delay(5);                                      // the client's worker gets the answer in
            return news->text().starts_with("Libur semester"); // the server's answer, cut to fit
        }));
        frames(2);
        save(std::string("news_long_") + language);
    }
}

} // namespace
} // namespace tavik
