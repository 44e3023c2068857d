#pragma once
// The device services of the window: screen saver off while asked, vibration through SDL
// haptics or a game controller's rumble where a device offers one (otherwise a debug line),
// the data folder, the system browser for http and https addresses (and the file browser for
// the data folder, on a desktop), quit, the platform kind and the local time.
#include <filesystem>

#include "platform/Device.h"

struct _SDL_Haptic;
struct _SDL_GameController;

namespace tavik {

class SdlDevice final : public Device {
public:
    explicit SdlDevice(std::filesystem::path dataDir);
    ~SdlDevice() override;

    void setScreenSleepNever(bool never) override;
    bool screenSleepNever() const override { return sleepNever_; }
    void vibrate() override;
    void quit() override { quit_ = true; }
    bool quitRequested() const override { return quit_; }
    std::filesystem::path dataDir() const override { return dataDir_; }
    PlatformKind platform() const override;
    LocalDateTime now() const override { return systemLocalTime(); }
    bool canOpenFolder() const override { return platform() == PlatformKind::Desktop; }
    int vibrations() const { return vibrations_; }

    // SDL's per-user folder for the game ("Tavik", "Tavik"); empty when SDL has none.
    static std::filesystem::path preferencePath();

protected:
    void openCheckedUrl(const std::string& url) override;
    void openCheckedFolder(const std::string& fileUrl) override;

private:
    std::filesystem::path dataDir_;
    bool sleepNever_ = true;
    bool quit_ = false;
    bool rumbleLooked_ = false;
    _SDL_Haptic* haptic_ = nullptr;
    _SDL_GameController* controller_ = nullptr;
    int vibrations_ = 0;
};

} // namespace tavik
