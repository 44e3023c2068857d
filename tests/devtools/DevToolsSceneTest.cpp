// The scene "DevTools" on the headless runtime, whose text measure gives every Latin character
// half the font size and every Hangul one the full size, with lines 1.2 font sizes high: at
// size 40 a 200-wide label holds ten Latin characters a line, and a line is 48 high.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/GameBoot.h"
#include "devtools/DebugBehaviour.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Services.h"
#include "platform/headless/FixedAdvanceTextMeasure.h"
#include "platform/headless/HeadlessRuntime.h"
#include "tests/support/Taps.h"

namespace tavik {
namespace {

const std::filesystem::path PACKAGED_ASSETS = TAVIK_BINARY_DIR "/assets";

// The headless measure, counted.
class CountingMeasure final : public TextMeasure {
public:
    Vec2 measure(const std::vector<TextRun>& runs, const TextStyle& style, float maxWidth) const override {
        ++calls;
        return inner_.measure(runs, style, maxWidth);
    }
    std::vector<WrappedLine> lines(const std::vector<TextRun>& runs, const TextStyle& style,
                                   float maxWidth) const override {
        return inner_.lines(runs, style, maxWidth);
    }
    mutable int calls = 0;

private:
    FixedAdvanceTextMeasure inner_;
};

std::size_t codePoints(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}

// Quiet unless TAVIK_TEST_LOG is set, up to the end of the scene's teardown.
struct QuietLog {
    QuietLog() { log::setStderr(std::getenv("TAVIK_TEST_LOG") != nullptr); }
    ~QuietLog() { log::setStderr(true); }
};

class DevTools : public ::testing::Test {
protected:
    ~DevTools() override { services().textMeasure = previousMeasure_; }
    void SetUp() override { ASSERT_TRUE(bootGame(rt, "DevTools")); }

    Node& at(const std::string& path) {
        Node* n = rt.world().find("DevTools/" + path);
        EXPECT_NE(n, nullptr) << path;
        return *n;
    }
    DebugBehaviour& typewriter(const std::string& name) { return *at(name).getComponent<DebugBehaviour>(); }
    std::string shownText(const std::string& name) { return typewriter(name).displayText->text(); }
    void tap(const std::string& path) { testing::tapCentre(rt, at(path)); }
    // Only the Latin typewriter, typing `text` into a label `width` wide, measured by `measure`.
    void typeAlone(const std::string& text, float width) {
        at("Hangul").setActive(false);
        typewriter("Latin").displayString = text;
        Node& label = at("Latin/Text");
        RectTransform r = label.rect();
        r.anchorMin = r.anchorMax = Vec2{0.5f, 0.5f};
        r.sizeDelta = Vec2{width, 400};
        label.setRect(r);
        label.getComponent<Label>()->setFontSize(40);
        previousMeasure_ = services().textMeasure;
        services().textMeasure = &measure;
    }

    QuietLog quiet;
    log::Capture said; // from before the scene is built
    HeadlessRuntime rt{HeadlessOptions{.assetRoot = PACKAGED_ASSETS}};
    CountingMeasure measure;
    const TextMeasure* previousMeasure_ = services().textMeasure;
};

struct TypingCase {
    const char* name;
    const char* text;
    float width;
    const char* typed; // the label at the end
    bool measured;
};

void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << c.name;
}

class Typing : public DevTools, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(Typing, GoesOneCharacterAFrameAndBreaksBeforeAWordThatWouldWrap) {
    const TypingCase& c = GetParam();
    said.clear();
    typeAlone(c.text, c.width);
    const std::size_t characters = codePoints(c.text);
    for (std::size_t i = 0; i < characters; ++i) {
        rt.runFrames(1);
        const std::string shown = shownText("Latin");
        EXPECT_EQ(codePoints(shown), i + 1) << "frame " << i;
        // A word never starts on one line and moves to the next: what shows stays where it is.
        EXPECT_EQ(std::string(c.typed).rfind(shown, 0), 0u) << shown;
    }
    rt.runFrames(1);
    EXPECT_FALSE(typewriter("Latin").typing());
    EXPECT_EQ(shownText("Latin"), c.typed);
    EXPECT_EQ(measure.calls > 0, c.measured);
    EXPECT_EQ(said.contains("Found space"), c.measured);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Typing,
    ::testing::Values(TypingCase{"NoSpaces", "Tavik", 200, "Tavik", false},
                      // Wider than the label: without a space there is nothing to break at.
                      TypingCase{"HangulNoSpaces", "안녕하세요반가워요", 200, "안녕하세요반가워요", false},
                      TypingCase{"Fits", "abc defg", 200, "abc defg", true},
                      TypingCase{"Wraps", "abc defg hij kl", 200, "abc defg\nhij kl", true},
                      TypingCase{"WrapsTwice", "abc defg hij klmno pq", 200, "abc defg\nhij klmno\npq",
                                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DevTools, ABreakIsLoggedWithBothTextsAndTheirHeights) {
    typeAlone("abc defg hij kl", 200);
    ASSERT_TRUE(rt.runUntil([&] { return !typewriter("Latin").typing(); }, 100));
    EXPECT_TRUE(said.contains("abc defg;48\nabc defg hij;96\n")) << said.text();
    EXPECT_FALSE(said.contains("abc;")) << "a word that fits logs no break";
}

TEST_F(DevTools, ShowAllDuringTypingShowsEveryTextAsWrittenWithoutTheBreaks) {
    const std::string latin = typewriter("Latin").displayString;
    const std::string hangul = typewriter("Hangul").displayString;
    EXPECT_EQ(latin, DebugBehaviour::PLACEHOLDER);
    EXPECT_EQ(latin.size(), 445u);
    // Typing until the first break is in.
    ASSERT_TRUE(rt.runUntil([&] { return shownText("Latin").find('\n') != std::string::npos; }, 400));
    ASSERT_TRUE(typewriter("Latin").typing());
    tap("ShowAll");
    EXPECT_EQ(shownText("Latin"), latin);
    EXPECT_EQ(shownText("Hangul"), hangul);
    EXPECT_EQ(shownText("Latin").find('\n'), std::string::npos);
    EXPECT_FALSE(typewriter("Latin").typing());
    EXPECT_FALSE(typewriter("Hangul").typing());
    rt.runFrames(30);
    EXPECT_EQ(shownText("Latin"), latin) << "the typing does not come back";
}

TEST_F(DevTools, TheTypewritersLogEachStepOfTheirLives) {
    rt.runFrames(1);
    at("Hangul").destroy();
    rt.runFrames(1);
    Node& latin = at("Latin");
    latin.setActive(false);
    latin.setActive(true);
    latin.destroy();
    rt.runFrames(1);
    std::string steps;
    const std::string text = said.text();
    for (std::size_t from = text.find("DebugBehaviour "); from != std::string::npos;
         from = text.find("DebugBehaviour ", from + 1)) {
        const std::size_t end = text.find('\n', from);
        steps += text.substr(from + 15, end - from - 15) + ", ";
    }
    // Both are built with the scene (Latin first), start on the first frame, then Hangul goes,
    // and Latin is switched off, on and destroyed.
    EXPECT_EQ(steps, "created, activated, created, activated, before first tick, before first tick, "
                     "deactivated, destroyed, deactivated, activated, deactivated, destroyed, ");
}

TEST_F(DevTools, DebugScriptLogsCallWhileItsBoxChangesSizeAndNotWhenItMoves) {
    auto calls = [&] {
        const std::string text = said.text();
        int n = 0;
        for (std::size_t at = text.find("call\n"); at != std::string::npos; at = text.find("call\n", at + 1))
            n += at == 0 || text[at - 1] == '\n';
        return n;
    };
    rt.runFrames(10);
    said.clear();
    Node& box = at("ScriptBox");
    box.setAnchoredPosition(Vec2{0, 300});
    rt.runFrames(5);
    EXPECT_EQ(calls(), 0);
    tap("Resize");
    rt.runSeconds(1.0);
    const int during = calls();
    EXPECT_GT(during, 10) << "about one a frame while the box shrinks and grows back";
    rt.runFrames(10);
    EXPECT_EQ(calls(), during);
    box.setSizeDelta(Vec2{500, 110});
    rt.runFrames(2);
    EXPECT_EQ(calls(), during + 1);
}

} // namespace
} // namespace tavik
