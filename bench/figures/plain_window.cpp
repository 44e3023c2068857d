// The plain SDL2 program bench/figures.py holds the game against: SDL2, SDL2_image and SDL2_ttf
// and nothing of ours. It opens a portrait window of the game's size, loads one full-screen PNG
// and a font, and then, by mode:
//
//   plain first  PICTURE FONT RENDERER   presents the picture with a line of text once and quits,
//                                        drawn by SDL's "software" or "accelerated" renderer (the
//                                        one the game took on this machine)
//   plain typing PICTURE FONT SECONDS    redraws the picture and a line of text that grows by a
//                                        character a frame, at 60 frames a second, for SECONDS
//                                        (software renderer, as the game's typing figure)
//
// Printed as "NAME VALUE" lines: "presented" as seconds of the steady clock (CLOCK_MONOTONIC),
// "cpu" in seconds (user and system), "frames" drawn.
//
// Built by the script: c++ -O2 plain_window.cpp $(pkg-config --cflags --libs sdl2 SDL2_image SDL2_ttf)
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

double monotonic() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

const char* const LINE =
    "Mita looks up from her notebook and smiles: you came after all, and the seat by the "
    "window is still free. ";

int fail(const char* what) {
    std::fprintf(stderr, "plain: %s: %s\n", what, SDL_GetError());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: plain first PICTURE FONT software|accelerated\n"
                             "       plain typing PICTURE FONT SECONDS\n");
        return 2;
    }
    const bool typing = std::strcmp(argv[1], "typing") == 0;
    const bool software = typing || std::strcmp(argv[4], "software") == 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail("SDL_Init");
    if (TTF_Init() != 0) return fail("TTF_Init");
    IMG_Init(IMG_INIT_PNG);
    SDL_Window* window = SDL_CreateWindow("plain", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return fail("SDL_CreateWindow");
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
    if (!renderer) return fail("SDL_CreateRenderer");
    SDL_Texture* picture = IMG_LoadTexture(renderer, argv[2]);
    if (!picture) return fail("IMG_LoadTexture");
    TTF_Font* font = TTF_OpenFont(argv[3], 22);
    if (!font) return fail("TTF_OpenFont");

    // One frame: the picture over the whole window, and the first `shown` characters of the
    // line wrapped in the lower part.
    std::string text;
    while (text.size() < 900)
        text += LINE;
    auto draw = [&](std::size_t shown) {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        std::string part = text.substr(0, shown);
        if (SDL_Surface* s =
                TTF_RenderUTF8_Blended_Wrapped(font, part.c_str(), SDL_Color{40, 30, 30, 255}, 500)) {
            if (SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s)) {
                SDL_Rect at{20, 960 - 320, s->w, s->h};
                SDL_RenderCopy(renderer, t, nullptr, &at);
                SDL_DestroyTexture(t);
            }
            SDL_FreeSurface(s);
        }
        SDL_RenderPresent(renderer);
    };

    if (!typing) {
        draw(std::strlen(LINE));
        std::printf("presented %.6f\n", monotonic());
    } else {
        const double seconds = std::atof(argv[4]);
        const double cpu = cpuSeconds();
        const double start = monotonic();
        int frames = 0;
        double next = start;
        SDL_Event e;
        while (monotonic() - start < seconds) {
            while (SDL_PollEvent(&e)) {
            }
            draw(static_cast<std::size_t>(frames % 900) + 1);
            ++frames;
            next += 1.0 / 60.0;
            double wait = next - monotonic();
            if (wait > 0)
                SDL_Delay(static_cast<Uint32>(wait * 1000));
            else
                next = monotonic();
        }
        std::printf("cpu %.6f\nframes %d\n", cpuSeconds() - cpu, frames);
    }
    TTF_CloseFont(font);
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return 0;
}
