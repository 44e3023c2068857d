/*
 * Drives SdlDevice without a window or runtime, checking which addresses it refuses to open, what
 * it logs, the paths it derives from its folder, and its sleep and quit flags.
 */
#include "platform/sdl/SdlDevice.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include "platform/Log.h"

namespace tavik {
namespace {

TEST(SdlDevice, OnlyWebAddressesReachTheBrowser) {
    SdlDevice device("/tmp/tavik-device-test");
    log::Capture capture;
    // The last two have an accepted scheme but nothing, or a space, where the host belongs, so the
    // prefix alone must not get an address through.
    for (const char* refused :
         {"file:///etc/passwd", "javascript:alert(1)", "tavik://x", "http://", "https:// x"})
        EXPECT_FALSE(device.openUrl(refused)) << refused;
    EXPECT_TRUE(capture.contains("only http and https"));
}

TEST(SdlDevice, VibratesWhereItCanAndOtherwiseSaysSoInTheDebugLog) {
    SdlDevice device("/tmp/tavik-device-test");
    // The level is shared by the whole process, so it is put back before the checks.
    log::Level before = log::level();
    log::setLevel(log::Level::Debug);
    log::Capture capture;
    device.vibrate();
    device.vibrate();
    log::setLevel(before);
    // Calls are counted with or without a motor.
    EXPECT_EQ(device.vibrations(), 2);
    // A machine with a rumble motor says nothing; one without says why, at debug level.
    if (SDL_NumHaptics() == 0 && SDL_NumJoysticks() == 0) {
        EXPECT_TRUE(capture.contains("vibration"));
    }
}

TEST(SdlDevice, KnowsItsPlatformAndDataFolder) {
    SdlDevice device("/tmp/tavik-device-test");
    EXPECT_EQ(device.platform(), PlatformKind::Desktop);
    EXPECT_EQ(device.dataDir(), std::filesystem::path("/tmp/tavik-device-test"));
    EXPECT_EQ(device.logFile(), std::filesystem::path("/tmp/tavik-device-test/tavik.log"));
    EXPECT_TRUE(device.screenSleepNever());
    device.setScreenSleepNever(false);
    EXPECT_FALSE(device.screenSleepNever());
    EXPECT_FALSE(device.quitRequested());
    device.quit();
    EXPECT_TRUE(device.quitRequested());
    EXPECT_FALSE(SdlDevice::preferencePath().empty());
}

} // namespace
} // namespace tavik
