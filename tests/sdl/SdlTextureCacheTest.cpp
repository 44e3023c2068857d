// The window's picture cache: pictures scaled to the letterbox's size whatever their depth, and
// idle pictures let go once the decoded ones pass the budget, decoded again when drawn.
#include "platform/sdl/SdlTextureCache.h"

#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>

#include "SdlTestSupport.h"

namespace tavik {
namespace {

using namespace tavik::test;

// A picture whose left half is one colour and right half another, of 24 or 32 bits.
SDL_Surface* halves(int w, int h, bool alpha, SDL_Color left, SDL_Color right) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, alpha ? 32 : 24,
                                                    alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    SDL_Rect l{0, 0, w / 2, h}, r{w / 2, 0, w - w / 2, h};
    SDL_FillRect(s, &l, SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, right.r, right.g, right.b, right.a));
    return s;
}

SDL_Color colourAt(SDL_Surface* s, int x, int y) {
    Uint32 v = 0;
    std::memcpy(&v, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                s->format->BytesPerPixel);
    SDL_Color c{};
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

class ScaledPictures : public testing::TestWithParam<bool> {};

// The 24-bit path scales on its own; it must agree with SDL's linear stretch of the same
// picture in 32 bits, pixel for pixel, give or take rounding.
TEST_P(ScaledPictures, KeepTheirColoursAsSdlsLinearStretchDoes) {
    const bool alpha = GetParam();
    SDL_Surface* picture = halves(203, 101, alpha, {230, 20, 10, 255}, {10, 40, 220, 255});
    SDL_Surface* small = SdlTextureCache::scaled(picture, 0.5f);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->w, 102);
    EXPECT_EQ(small->h, 51);
    EXPECT_EQ(small->format->BytesPerPixel, 4);
    SDL_Surface* wide = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* reference =
        SDL_CreateRGBSurfaceWithFormat(0, small->w, small->h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(SDL_SoftStretchLinear(wide, nullptr, reference, nullptr), 0);
    int worst = 0;
    for (int y = 0; y < small->h; ++y)
        for (int x = 0; x < small->w; ++x) {
            SDL_Color a = colourAt(small, x, y), b = colourAt(reference, x, y);
            worst = std::max(
                {worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        }
    EXPECT_LE(worst, 2);
    SDL_Color left = colourAt(small, 10, 25), right = colourAt(small, 90, 25);
    EXPECT_EQ(left.r, 230);
    EXPECT_EQ(right.b, 220);
    EXPECT_EQ(left.a, 255);
    for (SDL_Surface* s : {picture, small, wide, reference})
        SDL_FreeSurface(s);
}

INSTANTIATE_TEST_SUITE_P(Depths, ScaledPictures, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Rgba32" : "Rgb24"; });

class SdlTextureCacheTest : public testing::Test {
protected:
    void SetUp() override {
        target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(target);
        cache = std::make_unique<SdlTextureCache>(renderer);
    }
    void TearDown() override {
        cache.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    // A 100 x 100 picture file (40000 bytes decoded).
    std::shared_ptr<Texture> picture(const std::string& name) {
        SDL_Surface* s = halves(100, 100, true, {200, 0, 0, 255}, {0, 0, 200, 255});
        auto t = std::make_shared<Texture>();
        t->path = "IMG/TEST/" + name;
        t->file = dir.path / (name + ".png");
        t->width = t->height = 100;
        EXPECT_EQ(IMG_SavePNG(s, t->file.string().c_str()), 0);
        SDL_FreeSurface(s);
        return t;
    }
    // One draw of the scene in which these pictures are drawn.
    void draw(std::initializer_list<const Texture*> drawn) {
        cache->beginFrame();
        for (const Texture* t : drawn)
            EXPECT_TRUE(cache->get(*t));
        cache->endFrame();
    }

    TempDir dir{"texture-cache"};
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlTextureCache> cache;
};

TEST_F(SdlTextureCacheTest, IdlePicturesGoOnceOverTheBudgetAndComeBackWhenDrawn) {
    auto shown = picture("SHOWN"), idle = picture("IDLE");
    cache->setIdleBudget(40000); // room for one
    draw({shown.get(), idle.get()});
    EXPECT_EQ(cache->decodedBytes(), 80000u) << "what was just drawn stays, over the budget or not";
    for (std::uint64_t i = 0; i < SdlTextureCache::RECENT_DRAWS; ++i)
        draw({shown.get()});
    EXPECT_EQ(cache->evictions(), 0) << "drawn lately";
    draw({shown.get()});
    EXPECT_EQ(cache->evictions(), 1);
    EXPECT_EQ(cache->decodedBytes(), 40000u);
    const int decodes = cache->decodes();
    draw({shown.get(), idle.get()});
    EXPECT_EQ(cache->decodes(), decodes + 1) << "decoded again when drawn again";
    EXPECT_EQ(cache->decodedBytes(), 80000u);
}

TEST_F(SdlTextureCacheTest, UnderTheBudgetIdlePicturesStay) {
    auto shown = picture("SHOWN"), idle = picture("IDLE");
    draw({shown.get(), idle.get()});
    for (int i = 0; i < 100; ++i)
        draw({shown.get()});
    EXPECT_EQ(cache->evictions(), 0);
    EXPECT_EQ(cache->decodedBytes(), 80000u);
    idle.reset(); // the model lets the picture go: its pixels go with it
    EXPECT_EQ(cache->decodedBytes(), 40000u);
}

} // namespace
} // namespace tavik
