// Requests still out when the screen that made them goes: every panel that asks the network (the
// news line of More Games, the advert panel's connectivity check) opened and closed through taps
// and the back key while a slow local server holds the answer, the menu left and the game quit
// with the request still running, over the real curl client. The answer that lands later goes
// nowhere, and nothing the screen held is freed twice (scripts/sanitizer-soak.sh runs these
// under AddressSanitizer too).
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "menus/NewsUpdate.h"
#include "platform/Label.h"
#include "platform/sdl/CurlHttpClient.h"
#include "services/checkConnectionClass.h"
#include "tests/menus/MenuFixture.h"
#include "tests/presentation/RunEndFixture.h"
#include "tests/sdl/LocalHttpServer.h"

namespace tavik {
namespace {

using test::LocalHttpServer;
using testing::CARD;
using testing::RESULT;

const std::string GAMES = "UI_MainMenu/Canvas/Panels/panelMoreGames/";
const std::string COLUMN = "UI_MainMenu/Canvas/Panels/panelMainMenu/";
constexpr const char* GREETING = "Have fun in Tavik!"; // the panel's greeting in English, before any news

// The slow server: "/news" and "/check" answer once the test releases them, "/held" never.
std::map<std::string, LocalHttpServer::Answer> slowAnswers() {
    return {{"/news", {.body = "Kabar terbaru", .held = true}},
            {"/check", {.body = "ok", .held = true}},
            {"/held", {.silent = true}}};
}

// Frames, with the worker's time between them, until the client has nothing more to deliver.
template <class Rt> bool untilDelivered(Rt& rt, const CurlHttpClient& http) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (http.pending() > 0 && std::chrono::steady_clock::now() < until) {
        rt.runFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    rt.runFrames(2);
    return http.pending() == 0;
}

// Frames, with the worker's time between them, until the server holds `count` requests.
template <class Rt> bool untilHeld(Rt& rt, const LocalHttpServer& server, int count = 1) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server.requests() < count && std::chrono::steady_clock::now() < until) {
        rt.runFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return server.requests() >= count;
}

// ---- the news line of More Games ----

class NewsRequestOut : public testing::Menus {
protected:
    NewsRequestOut() { http = client.get(); }
    void TearDown() override { rt.reset(); } // the game goes first, its client after it, as in the window
    // The main menu, with the news line pointed at the slow server's `path`.
    void toMenu(const std::string& path) {
        storeRecord([](SaveData&) {});
        boot();
        ASSERT_TRUE(rt->runUntil([&] { return shown(COLUMN + "Continue"); }, 700));
        Node* news = at(GAMES + "Panel/News");
        ASSERT_NE(news, nullptr);
        news->getComponent<NewsUpdate>()->url = server.url(path);
    }
    std::string newsText() { return at(GAMES + "Panel/News")->getComponent<Label>()->text(); }

    LocalHttpServer server{slowAnswers()};
    std::unique_ptr<CurlHttpClient> client = std::make_unique<CurlHttpClient>();
};

TEST_F(NewsRequestOut, MoreGamesClosedBeforeTheAnswerShowsItWhenOpenedAgain) {
    toMenu("/news");
    tap(COLUMN + "MoreGames");
    ASSERT_TRUE(shown(GAMES + "Panel"));
    ASSERT_EQ(client->pending(), 1u) << "the news is asked for when the panel first shows";
    rt->back(); // closed while the server holds the answer
    rt->runFrames(2);
    ASSERT_FALSE(shown(GAMES + "Panel"));
    ASSERT_EQ(client->pending(), 1u) << "the answer is still out";
    server.release();
    ASSERT_TRUE(untilDelivered(*rt, *client));
    EXPECT_EQ(server.requests(), 1);
    EXPECT_EQ(newsText(), GREETING) << "nothing is shown on a closed panel";
    tap(COLUMN + "MoreGames"); // opened again, it shows the answer that came meanwhile
    ASSERT_TRUE(shown(GAMES + "Panel"));
    rt->runFrames(2);
    EXPECT_EQ(newsText(), "Kabar terbaru");
    EXPECT_EQ(server.requests(), 1) << "and asks for nothing more";
}

TEST_F(NewsRequestOut, TheMenuLeftBeforeTheAnswerLetsItLandUnseen) {
    toMenu("/news");
    tap(COLUMN + "MoreGames");
    ASSERT_EQ(client->pending(), 1u);
    tap(GAMES + "Panel/Back");
    tap(COLUMN + "NewGame"); // no run to lose: straight to registration, the menu unloads
    ASSERT_TRUE(untilState(GameController::STATE_REGISTER));
    EXPECT_EQ(rt->world().find("UI_MainMenu"), nullptr);
    ASSERT_EQ(client->pending(), 1u) << "the answer is still out";
    server.release();
    ASSERT_TRUE(untilDelivered(*rt, *client));
}

TEST_F(NewsRequestOut, TheGameQuitWhileTheServerNeverAnswers) {
    toMenu("/held");
    tap(COLUMN + "MoreGames");
    ASSERT_TRUE(untilHeld(*rt, server));
    ASSERT_EQ(client->pending(), 1u);
    rt.reset();     // the window closes with the request out
    client.reset(); // and the client after the game, its transfer ended unanswered
    EXPECT_EQ(server.requests(), 1);
}

// ---- the advert panel's connectivity check ----

class CheckRequestOut : public testing::RunEnd {
protected:
    void TearDown() override { rt.reset(); }
    // A game over on the result screen, the connectivity check pointed at the slow server's `path`.
    void toResult(const std::string& path) {
        playToGameOver("check-" + path.substr(1), "English", testing::InGameOptions{.http = client.get()});
        checkConnectionClass::Instance()->page = "127.0.0.1:" + std::to_string(server.port()) + path;
    }
    void openPanel() {
        tap(std::string(CARD) + "SecondChance");
        ASSERT_TRUE(shown(PANEL));
        ASSERT_EQ(client->pending(), 1u) << "the check asks as the panel opens";
    }
    static constexpr const char* PANEL = "InGameMenu/PanelAds";

    LocalHttpServer server{slowAnswers()};
    std::unique_ptr<CurlHttpClient> client = std::make_unique<CurlHttpClient>();
};

TEST_F(CheckRequestOut, TheAdvertPanelClosedBeforeTheAnswerLetsItLandUnseen) {
    toResult("/check");
    openPanel();
    rt->back(); // closes the panel, never the run behind it
    rt->runFrames(2);
    ASSERT_FALSE(shown(PANEL));
    ASSERT_EQ(client->pending(), 1u) << "the answer is still out";
    server.release();
    ASSERT_TRUE(untilDelivered(*rt, *client));
    EXPECT_FALSE(rt->adverts().isInitialized()) << "the late answer started nothing";
    EXPECT_TRUE(shown(RESULT));
    EXPECT_EQ(record().Name, "Budi");
}

TEST_F(CheckRequestOut, TheGameQuitWhileTheServerNeverAnswers) {
    toResult("/held");
    openPanel();
    ASSERT_TRUE(untilHeld(*rt, server));
    ASSERT_EQ(client->pending(), 1u);
    rt.reset();
    client.reset();
    EXPECT_EQ(server.requests(), 1);
}

} // namespace
} // namespace tavik
