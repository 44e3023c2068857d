#pragma once
// The headless stand-in for the device: remembers what the game asked (vibrations, addresses
// opened, screen sleep, quit) so that tests can check it, and gives the local time the test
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

    void setNow(LocalDateTime when) { now_ = when; }
    int vibrations() const { return vibrations_; }
    const std::vector<std::string>& openedUrls() const { return opened_; }

protected:
    void openCheckedUrl(const std::string& url) override { opened_.push_back(url); }

private:
    std::filesystem::path dataDir_;
    std::optional<LocalDateTime> now_;
    std::vector<std::string> opened_;
    int vibrations_ = 0;
    bool sleepNever_ = false;
    bool quit_ = false;
};

} // namespace tavik
