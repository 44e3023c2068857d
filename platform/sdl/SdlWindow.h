#pragma once
// The game's window and its renderer: portrait, resizable, high-DPI aware, titled "Tavik",
// optionally fullscreen (the desktop's mode). The renderer is accelerated where the system has
// one and software otherwise, or the one asked for.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/Geometry.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/RendererKind.h"

namespace tavik {

struct SdlWindowOptions {
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    RendererKind renderer = RendererKind::Automatic;
};

class SdlWindow {
public:
    // Null and the reason when there is no display or no renderer at all. A window asked larger
    // than the display's usable area opens at the largest size of the same shape that fits it.
    static std::unique_ptr<SdlWindow> open(const SdlWindowOptions& options, std::string& error);
    // width x height scaled down, keeping its shape, to fit within area (its own size when it
    // fits, or when the area is unknown: 0 or less); never below the window's 90x160 minimum.
    struct Size {
        int width = 0, height = 0;
        bool operator==(const Size&) const = default;
    };
    static Size fitToArea(Size wanted, Size area);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    bool software() const { return software_; }
    const std::string& rendererName() const { return name_; }

    void toggleFullscreen();
    bool fullscreen() const;
    // The drawable size in pixels, and pixels per window point (2 on a high-DPI screen).
    Vec2 outputSize() const;
    Vec2 pixelsPerPoint() const;
    Letterbox letterbox(Vec2 canvas) const { return Letterbox::fit(canvas, outputSize()); }

private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    std::string name_;
};

} // namespace tavik
