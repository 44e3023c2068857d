// The news line over the real curl client against a local server: a plain text answer replaces
// the label's text, cut at a whole word with an ellipsis where it would not fit the label; an
// HTML page, an image, JSON, a body with tags, another status, a refused address and a server
// that never answers leave the scene's text, and the frames go on while the request runs.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

#include "core/GameComponents.h"
#include "menus/NewsUpdate.h"
#include "platform/ComponentRegistry.h"
#include "platform/Label.h"
#include "platform/Runtime.h"
#include "platform/headless/FixedAdvanceTextMeasure.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/sdl/CurlHttpClient.h"
#include "tests/sdl/LocalHttpServer.h"
#include "tests/sdl/SdlTestSupport.h"

namespace tavik {
namespace {

using test::LocalHttpServer;
namespace fs = std::filesystem;

constexpr const char* SCENE_TEXT = "Kabar lama";

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

const std::map<std::string, LocalHttpServer::Answer> ANSWERS = {
    {"/news", {"200 OK", "Libur semester dimulai Senin!\n"}},
    {"/charset", {.body = "Kabar baru", .contentType = "Text/Plain; charset=utf-8"}},
    {"/controls", {"200 OK", "Libur besok\r\nSampai\tjumpa\x07\xff"}},
    {"/markup", {"200 OK", "<b>Libur</b> <color=red>besok</color>"}},
    {"/page", {.body = "<!DOCTYPE html><html><body>Libur</body></html>", .contentType = "text/html"}},
    {"/page-as-text", {.body = "<html><body><p>Libur</p></body></html>"}},
    {"/picture", {.body = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), .contentType = "image/png"}},
    {"/json", {.body = "{\"news\": \"Libur", .contentType = "application/json"}},
    {"/untyped", {.body = "Libur", .contentType = ""}},
    {"/partial", {"203 Non-Authoritative Information", "Libur"}},
    {"/long", {"200 OK", repeat("Libur semester dimulai Senin ", 200)}},
    {"/one-long-word", {"200 OK", "a" + repeat("é", 1500)}},
    {"/empty", {"200 OK", ""}},
    {"/gone", {"410 Gone", "this page has gone"}},
    {"/stuck", {"200 OK", "", true}},
};

struct NewsCase {
    const char* name;
    const char* path; // on the local server; an address of its own when it has a scheme
    std::string shown;
};

// A scene of one news label whose address is a path on the local server, or an address.
class NewsWorld : public ::testing::Test {
protected:
    void open(const std::string& path) {
        registerGameComponents(ComponentRegistry::global());
        const std::string url = path.find("://") != std::string::npos ? path : server.url(path);
        fs::create_directories(assets.path / "Scenes");
        std::ofstream(assets.path / "Scenes" / "News.json")
            << R"({"nodes": [{"name": "Root",
            "components": [{"type": "Canvas"}], "children": [{"name": "News",
            "rect": {"size": [960, 150]}, "components": [
            {"type": "Label", "fontSize": 36, "text": ")"
            << SCENE_TEXT << R"("}, {"type": "NewsUpdate", "url": ")" << url << R"("}]}]}]})";
        rt = std::make_unique<Runtime>(RuntimeParts{.resources = &resources,
                                                    .prefs = &prefs,
                                                    .device = &device,
                                                    .http = &http,
                                                    .textMeasure = &measure});
        std::string error;
        ASSERT_TRUE(rt->scenes().loadNow("News", &error)) << error;
        label = rt->world().find("Root/News")->getComponent<Label>();
    }
    void TearDown() override { rt.reset(); }

    // Frames until the request is over (or a few seconds of the wall clock have passed), with
    // a short sleep between them; how many ran while the request was still out.
    int framesUntilAnswered() {
        int whilePending = 0;
        for (int i = 0; i < 2000; ++i) {
            rt->frame(1.0 / 60);
            if (http.pending() == 0) break;
            ++whilePending;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        rt->frame(1.0 / 60); // the task takes the answer in the frame that delivers it
        rt->frame(1.0 / 60);
        return whilePending;
    }

    LocalHttpServer server{ANSWERS};
    test::TempDir assets{"news"};
    ResourceLoader resources{assets.path};
    MemoryPreferenceStore prefs;
    HeadlessDevice device{assets.path};
    // The stuck server is given up on after 2 s (well within framesUntilAnswered's 2000 frames),
    // which leaves a loopback answer on a busy machine time enough; the game's own time-outs are
    // the client's defaults.
    CurlHttpClient http{{.connectTimeoutMs = 1000, .totalTimeoutMs = 2000, .wake = {}}};
    FixedAdvanceTextMeasure measure;
    std::unique_ptr<Runtime> rt;
    Label* label = nullptr;
};

class NewsLine : public NewsWorld, public ::testing::WithParamInterface<NewsCase> {};

TEST_P(NewsLine, ShowsAGoodAnswerAsPlainTextAndKeepsTheSceneTextOtherwise) {
    open(GetParam().path);
    ASSERT_NE(label, nullptr);
    rt->frame(1.0 / 60);
    EXPECT_EQ(label->text(), SCENE_TEXT) << "nothing is shown before the answer";
    framesUntilAnswered();
    EXPECT_EQ(label->text(), GetParam().shown);
    EXPECT_LE(label->text().size(), NewsUpdate::MAX_BYTES);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, NewsLine,
    ::testing::Values(
        NewsCase{"Good", "/news", "Libur semester dimulai Senin!"},
        NewsCase{"AnyCharset", "/charset", "Kabar baru"},
        NewsCase{"ControlsDropped", "/controls", "Libur besok\nSampai jumpa"},
        NewsCase{"TagsAreNotShown", "/markup", SCENE_TEXT}, NewsCase{"HtmlPage", "/page", SCENE_TEXT},
        NewsCase{"HtmlPageCalledText", "/page-as-text", SCENE_TEXT},
        NewsCase{"Picture", "/picture", SCENE_TEXT}, NewsCase{"Json", "/json", SCENE_TEXT},
        NewsCase{"NoContentType", "/untyped", SCENE_TEXT}, NewsCase{"NotStatus200", "/partial", SCENE_TEXT},
        NewsCase{"Empty", "/empty", SCENE_TEXT}, NewsCase{"NotFound", "/missing", SCENE_TEXT},
        NewsCase{"Gone", "/gone", SCENE_TEXT}, NewsCase{"NotTheWeb", "file:///etc/passwd", SCENE_TEXT}),
    [](const auto& info) { return std::string(info.param.name); });

// A text longer than the label shows what fits, cut after a whole word with an ellipsis.
TEST_F(NewsWorld, ALongTextIsCutAtAWholeWordWithAnEllipsisAndFitsTheLabel) {
    for (const char* path : {"/long", "/one-long-word"}) {
        SCOPED_TRACE(path);
        open(path);
        ASSERT_NE(label, nullptr);
        framesUntilAnswered();
        const std::string shown = label->text();
        const std::string ellipsis = "\u2026";
        ASSERT_GT(shown.size(), ellipsis.size());
        EXPECT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis);
        const std::string kept = shown.substr(0, shown.size() - ellipsis.size());
        const Vec2 size = measure.measure({TextRun{shown, false}}, label->style(), 960);
        EXPECT_LE(size.x, 960.5f);
        EXPECT_LE(size.y, 150.5f) << "the text fits the label's height";
        if (std::string(path) == "/long") {
            const std::string full = repeat("Libur semester dimulai Senin ", 200);
            ASSERT_EQ(full.rfind(kept + " ", 0), 0u)
                << "a start of the text, ending before a space: " << kept;
            const std::size_t next = kept.size() + 1;
            const std::string withNextWord = full.substr(0, full.find(' ', next)) + ellipsis;
            EXPECT_GT(measure.measure({TextRun{withNextWord, false}}, label->style(), 960).y, 150.5f)
                << "no further word would fit";
        } else {
            EXPECT_EQ(kept.rfind("aé", 0), 0u) << kept;
        }
        rt.reset();
    }
}

TEST(NewsFit, CutsAfterTheLastWholeWordThatFitsWithoutItsComma) {
    const FixedAdvanceTextMeasure measure;
    const TextStyle style{nullptr, 36, 1, true};
    const Vec2 line = measure.measure({TextRun{"Libur besok\u2026", false}}, style, 0);
    const Vec2 box{line.x + 1, line.y};
    EXPECT_EQ(NewsUpdate::fitted("Libur besok, Senin pagi", style, box, measure), "Libur besok\u2026");
    EXPECT_EQ(NewsUpdate::fitted("Libur besok", style, box, measure), "Libur besok") << "it fits: no cut";
    EXPECT_EQ(NewsUpdate::fitted("Liburbesoksenin", style, box, measure).rfind("Liburbesok", 0), 0u)
        << "one word too wide for the line is cut at a character";
}

TEST_F(NewsWorld, AStuckServerNeverHoldsUpAFrameAndLeavesTheSceneText) {
    open("/stuck");
    ASSERT_NE(label, nullptr);
    const int frames = framesUntilAnswered();
    EXPECT_GT(frames, 20) << "frames ran on while the request waited";
    EXPECT_EQ(server.requests(), 1);
    EXPECT_EQ(label->text(), SCENE_TEXT);
}

} // namespace
} // namespace tavik
