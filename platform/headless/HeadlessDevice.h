#pragma once
// The headless stand-in for the device: remembers what the game asked (vibrations, addresses
// and folders opened, screen sleep, quit) so that tests can check it, and gives the local time the test
// sets (the system's local time until then).
#include <optional>
#include <string>
#include <vector>

#include "platform/Device.h"

namespace tavik {

class HeadlessDevice final : public Device {
public:
    explicit HeadlessDevice(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

    void setScreenSleepNever(bool never) override { sleepNever_ = never; }
    bool screenSleepNever() const override { return sleepNever_; }
    void vibrate() override { ++vibrations_; }
    void quit() override { quit_ = true; }
    bool quitRequested() const override { return quit_; }
    std::filesystem::path dataDir() const override { return dataDir_; }
    PlatformKind platform() const override { return PlatformKind::Headless; }
    LocalDateTime now() const override { return now_ ? *now_ : systemLocalTime(); }
    bool canOpenFolder() const override { return folders_; }

    void setNow(LocalDateTime when) { now_ = when; }
    int vibrations() const { return vibrations_; }
    const std::vector<std::string>& openedUrls() const { return opened_; }
    // As a desktop, the headless device can show folders unless a test says otherwise.
    void setCanOpenFolder(bool can) { folders_ = can; }
    const std::vector<std::string>& openedFolders() const { return openedFolders_; }

protected:
    void openCheckedUrl(const std::string& url) override { opened_.push_back(url); }
    void openCheckedFolder(const std::string& fileUrl) override { openedFolders_.push_back(fileUrl); }

private:
    std::filesystem::path dataDir_;
    std::optional<LocalDateTime> now_;
    std::vector<std::string> opened_;
    std::vector<std::string> openedFolders_;
    int vibrations_ = 0;
    bool folders_ = true;
    bool sleepNever_ = false;
    bool quit_ = false;
};

} // namespace tavik
