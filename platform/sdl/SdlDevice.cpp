/*
 * Serves the game's device requests through SDL calls. The screen setting acts at once, while the
 * search for a rumble motor waits for the first vibrate() and its result is kept for the object's
 * life. Failures end in a log line, so callers need not handle them.
 */
#include "platform/sdl/SdlDevice.h"

#include <SDL.h>

#include <cstring>

#include "platform/Log.h"

namespace tavik {

namespace {
constexpr Uint32 kVibrationMs = 400;
}

SdlDevice::SdlDevice(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {
    // Matches sleepNever_, which starts as true.
    SDL_DisableScreenSaver();
}

SdlDevice::~SdlDevice() {
    // Open devices are closed before the subsystems they belong to stop.
    if (haptic_) SDL_HapticClose(haptic_);
    if (controller_) SDL_GameControllerClose(controller_);
    if (rumbleLooked_) SDL_QuitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER);
}

std::filesystem::path SdlDevice::preferencePath() {
    char* path = SDL_GetPrefPath("Tavik", "Tavik");
    if (!path) return {};
    std::filesystem::path p(path);
    SDL_free(path);
    return p;
}

void SdlDevice::setScreenSleepNever(bool never) {
    sleepNever_ = never;
    if (never)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

PlatformKind SdlDevice::platform() const {
    const char* name = SDL_GetPlatform();
    if (std::strcmp(name, "Android") == 0) return PlatformKind::Android;
    if (std::strcmp(name, "iOS") == 0) return PlatformKind::Ios;
    return PlatformKind::Desktop;
}

void SdlDevice::vibrate() {
    ++vibrations_;
    if (!rumbleLooked_) {
        // Looked for on first use only: most desktops have nothing, and it costs start-up time.
        rumbleLooked_ = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER) != 0) {
            log::debug("vibration: no haptic support (", SDL_GetError(), ")");
        } else {
            // Stops at the first device that can rumble. SDL needs SDL_HapticRumbleInit before a
            // rumble can play; a device that fails a test is closed again.
            for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
                SDL_Haptic* h = SDL_HapticOpen(i);
                if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
                    haptic_ = h;
                else if (h)
                    SDL_HapticClose(h);
            }
            // A controller is opened only when no haptic device was found.
            for (int i = 0; i < SDL_NumJoysticks() && !haptic_ && !controller_; ++i)
                if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
        }
    }
    // Both calls ask for the same strength: 0xC000 of 0xFFFF is 0.75. The debug line is reached
    // only when neither played.
    if (haptic_ && SDL_HapticRumblePlay(haptic_, 0.75f, kVibrationMs) == 0) return;
    if (controller_ && SDL_GameControllerRumble(controller_, 0xC000, 0xC000, kVibrationMs) == 0) return;
    log::debug("vibration: this device has no rumble motor");
}

void SdlDevice::openCheckedUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) log::warning("could not open the browser: ", SDL_GetError());
}

void SdlDevice::openCheckedFolder(const std::string& fileUrl) {
    // The desktop's handler of file:// addresses is its file browser (xdg-open on Linux).
    if (SDL_OpenURL(fileUrl.c_str()) != 0) log::warning("could not open the file browser: ", SDL_GetError());
}

} // namespace tavik
