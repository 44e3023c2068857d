/*
 * Checks how marked-up text is split into lines and font segments, and that drawing agrees with
 * that layout. A string goes through parseRichText into TextLayout::build; the tests then read the
 * lines, or hand the layout to TextRenderer and compare the surface's size and pixels. The fixture
 * shares one FontLibrary, with a Latin face as default and a Hangul face behind it, and expected
 * faces are asked from that same library so they can be compared by pointer.
 */
#include "platform/sdl/TextLayout.h"

#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "platform/Log.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/TtfTextMeasure.h"

namespace tavik {
namespace {

using namespace tavik::test;

class TextLayoutTest : public testing::Test {
protected:
    // The fixture's members are already constructed when this runs, so the skip keeps only the
    // test body from running without the fonts.
    void SetUp() override {
        if (!TestAssets::available()) GTEST_SKIP() << "the Open Sans and Nanum fonts are not installed";
    }
    // Declared before fonts, so it is constructed first and destroyed last: SDL_ttf has to be
    // initialised for as long as faces are open.
    TtfSession ttf;
    FontLibrary fonts{latinFont(), {hangulFont()}};
    TextStyle style(float size = 40) { return TextStyle{nullptr, size, 1, true}; }
    // The empty font path selects the library's default face. A width of 0 sets no limit, so lines
    // then break only at newlines.
    TextLayout layout(const std::string& markup, float width, float size = 40) {
        return TextLayout::build(fonts, {}, parseRichText(markup), style(size), width);
    }
    static float width(TTF_Font* face, const std::string& text) {
        int w = 0, h = 0;
        TTF_SizeUTF8(face, text.c_str(), &w, &h);
        return static_cast<float>(w);
    }
};

TEST_F(TextLayoutTest, HangulInALatinFaceIsSetInTheHangulFace) {
    TextLayout l = layout("Halo 안녕하세요", 0);
    ASSERT_EQ(l.lines.size(), 1u);
    const auto& segs = l.lines[0].segments;
    ASSERT_EQ(segs.size(), 2u);
    // Asking again with the same three arguments has to return the same TTF_Font pointer, or the
    // comparisons below would fail even for the right face.
    TTF_Font* latin = fonts.face(latinFont(), 40, false);
    TTF_Font* hangul = fonts.face(hangulFont(), 40, false);
    EXPECT_EQ(segs[0].face, latin);
    EXPECT_EQ(segs[1].face, hangul);
    EXPECT_EQ(segs[1].text, "안녕하세요");
    // The Hangul face's own advances, not the Latin face's missing-glyph boxes.
    EXPECT_FLOAT_EQ(segs[1].width, width(hangul, "안녕하세요"));
    // If both faces gave the same width, the check above could not tell which one had been
    // measured.
    EXPECT_NE(segs[1].width, width(latin, "안녕하세요"));
    // The line is as tall as the taller of the two faces.
    EXPECT_FLOAT_EQ(l.lineHeight,
                    static_cast<float>(std::max(TTF_FontLineSkip(latin), TTF_FontLineSkip(hangul))));
}

TEST_F(TextLayoutTest, BoldRunsUseTheBoldFaceBesideTheRegularOne) {
    TextLayout l = layout("<b>Bold</b> and 한글 <b>굵게</b>", 0);
    ASSERT_EQ(l.lines.size(), 1u);
    const auto& segs = l.lines[0].segments;
    // Bold Latin, regular Latin, regular Hangul and bold Hangul need four segments; how the spaces
    // are grouped may add more.
    ASSERT_GE(segs.size(), 4u);
    EXPECT_EQ(segs[0].face, fonts.face(latinBoldFont(), 40, false));
    EXPECT_EQ(segs.back().face, fonts.face(hangulBoldFont(), 40, false));
    EXPECT_EQ(FontLibrary::boldSibling(latinFont()), latinBoldFont());
    EXPECT_EQ(FontLibrary::boldSibling(hangulFont()), hangulBoldFont());
}

TEST_F(TextLayoutTest, WordsWrapAtSpacesWithinTheWidthAndNewlinesBreak) {
    struct Case {
        std::string text;
        float width;
        std::size_t minLines, maxLines;
    };
    // Line counts are ranges where the font's metrics decide the wrapping. A trailing newline
    // opens a second, empty line, while an empty text has no line at all and so a height of 0.
    const Case cases[] = {
        {"one two three four five six seven", 0, 1, 1},
        {"one two three four five six seven", 200, 3, 4},
        {"line\nbreak", 0, 2, 2},
        {"line\n", 0, 2, 2},
        {"Supercalifragilisticexpialidocious", 150, 4, 6}, // a word wider than a line is split
        {"학교에 가요 친구를 만나요 수업을 들어요", 260, 3, 4},
        {"", 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextLayout l = layout(c.text, c.width);
        EXPECT_GE(l.lines.size(), c.minLines);
        EXPECT_LE(l.lines.size(), c.maxLines);
        for (const TextLine& line : l.lines) {
            if (c.width > 0) {
                EXPECT_LE(line.width, c.width);
            }
        }
        EXPECT_FLOAT_EQ(l.height, l.lineHeight * static_cast<float>(l.lines.size()));
        // Nothing but the breaking spaces is lost.
        std::string joined;
        for (const TextLine& line : l.lines)
            for (const TextSegment& seg : line.segments)
                joined += seg.text;
        std::string expected;
        for (char ch : c.text)
            if (ch != ' ' && ch != '\n') expected += ch;
        // Spaces inside a line survive and those at a wrap may not, so they are left out on both
        // sides.
        std::erase(joined, ' ');
        EXPECT_EQ(joined, expected);
    }
}

TEST_F(TextLayoutTest, TheMeasuredSizeIsTheRenderedSize) {
    TtfTextMeasure measure(fonts);
    const std::string text = "Kamu sudah makan? <b>Belum</b>, 아직이요. Ayo ke kantin sebelum bel berbunyi.";
    for (float width : {0.0f, 300.0f, 520.0f}) {
        Vec2 size = measure.measure(parseRichText(text), style(36), width);
        TextLayout l = TextLayout::build(fonts, {}, parseRichText(text), style(36), width);
        SDL_Surface* s = TextRenderer::renderSurface(l, TextAlign::Left);
        ASSERT_NE(s, nullptr);
        // The surface keeps a margin on each side.
        const int m = TextRenderer::margin(l);
        // Layout sizes are fractional and surfaces are whole pixels, so a measured height of 100.2
        // needs 101 rows between the margins.
        EXPECT_EQ(s->h - 2 * m, static_cast<int>(std::ceil(size.y)));
        EXPECT_EQ(s->w - 2 * m, static_cast<int>(std::ceil(size.x)));
        if (width > 0) {
            EXPECT_LE(size.x, width);
        }
        SDL_FreeSurface(s);
    }
}

// The drawn Korean text is the Hangul face's glyphs, pixel for pixel, and not the Latin face's
// missing-glyph boxes.
TEST_F(TextLayoutTest, KoreanIsDrawnWithHangulGlyphsNotBoxes) {
    const std::string korean = "안녕하세요";
    TextLayout l = layout(korean, 0, 48);
    SDL_Surface* drawn = TextRenderer::renderSurface(l, TextAlign::Left);
    ASSERT_NE(drawn, nullptr);
    const int m = TextRenderer::margin(l);
    // Draws the text with SDL_ttf alone, as 4-byte pixels whose alpha is the last byte in
    // little-endian memory. The drawn surface is read at the same offset without conversion, so it
    // must have that layout too. The caller frees the result.
    auto reference = [&](TTF_Font* face) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(face, korean.c_str(), SDL_Color{255, 255, 255, 255});
        SDL_Surface* a = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        return a;
    };
    SDL_Surface* hangul = reference(fonts.face(hangulFont(), 48, false));
    SDL_Surface* boxes = reference(fonts.face(latinFont(), 48, false));
    // Counts the reference pixels whose alpha differs from the drawn one by more than 8. A
    // reference pixel that falls outside the drawn surface is compared with alpha 0.
    auto alphaDiff = [&](SDL_Surface* ref, int dy) {
        long diff = 0;
        for (int y = 0; y < ref->h; ++y)
            for (int x = 0; x < ref->w; ++x) {
                int dx = x + m, yy = y + dy;
                Uint8 a1 = 0, a2 = static_cast<const Uint8*>(ref->pixels)[y * ref->pitch + x * 4 + 3];
                if (dx < drawn->w && yy >= 0 && yy < drawn->h)
                    a1 = static_cast<const Uint8*>(drawn->pixels)[yy * drawn->pitch + dx * 4 + 3];
                diff += std::abs(a1 - a2) > 8; // the blitter rounds the edges' alpha a little
            }
        return diff;
    };
    TTF_Font* h = fonts.face(hangulFont(), 48, false);
    // Puts both baselines on one row: with a margin of 2, a layout ascent of 50 and a face ascent
    // of 44, reference row 0 meets drawn row 8.
    long sameFace = alphaDiff(hangul, m + static_cast<int>(l.ascent) - TTF_FontAscent(h));
    long boxFace =
        alphaDiff(boxes, m + static_cast<int>(l.ascent) - TTF_FontAscent(fonts.face(latinFont(), 48, false)));
    EXPECT_EQ(sameFace, 0);
    EXPECT_GT(boxFace, 500);
    SDL_FreeSurface(drawn);
    SDL_FreeSurface(hangul);
    SDL_FreeSurface(boxes);
}

TEST_F(TextLayoutTest, AMissingFontFallsBackToTheDefaultFace) {
    // In place before the build, so that the message about the missing file is caught.
    log::Capture capture;
    TextLayout l = TextLayout::build(fonts, "/nonexistent/font.ttf", {TextRun{"abc", false}}, style(), 0);
    ASSERT_EQ(l.lines.size(), 1u);
    EXPECT_EQ(l.lines[0].segments[0].face, fonts.face(latinFont(), 40, false));
    EXPECT_TRUE(capture.contains("cannot open the font"));
}

} // namespace
} // namespace tavik
