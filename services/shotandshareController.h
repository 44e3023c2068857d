#pragma once
// The screenshot share: captures the screen as a PNG in the data folder, waits until the file
// is on disk and hands it with a text to the system's share sheet (services().share). The
// in-game menu's two share buttons call ShareScreenshotWithText; Screenshot and
// Clear_SavedScreenShots are there for scene buttons. Its node sits in the in-game scene, so
// its settings come from the scene; the first one registers and survives scene changes.
//
// Files, all directly in the data folder: the text share always reuses ScreenshotName
// ("screenshot.png"), deleted before each new capture is asked for; the image share writes a
// new TimeStampedName per capture ("24-12-2026_09:05:02_screenshot.png"), kept until
// Clear_SavedScreenShots.
//
// The wait for a capture is bounded: a file that has not appeared after SHARE_WAIT_SECONDS,
// a capture the platform refuses, or a file-system error ends the request with a note to the
// player that the screenshot failed (ShareToast), and nothing is shared.
#include <filesystem>
#include <string>

#include "core/genericSingletonClass.h"
#include "platform/Device.h"
#include "platform/ScreenCapture.h"
#include "platform/Task.h"

namespace tavik {

class shotandshareController : public genericSingletonClass<shotandshareController> {
public:
    static void describe(TypeBuilder<shotandshareController>& t);

    static constexpr double POLL_SECONDS = 0.05;
    static constexpr double SHARE_WAIT_SECONDS = 5.0;
    static constexpr const char* DEFAULT_NAME = "screenshot.png";
    static constexpr const char* CONTENT_TYPE = "image/png";
    static constexpr const char* CHOOSER_TITLE = "Select sharing app";
    static constexpr const char* STORE_TEXT = "Download Tavik here: ";

    // ---- scene fields ----
    std::string ScreenshotName = DEFAULT_NAME;
    std::string storeLink = "https://tavik.example/download"; // completes the image share's text
    std::string gameTitle = "Tavik";                          // the image share's subject

    // The screen's size in pixels: the canvas the capture takes.
    float width() const;
    float height() const;

    // Captures the screen into the fixed file and shares it with `text`.
    void ShareScreenshotWithText(const std::string& text);
    // Captures the screen into a new time-stamped file and shares it with the store text.
    void Screenshot();
    // Deletes every "*.png" file directly in the data folder (not in folders below it).
    void Clear_SavedScreenShots();
    // Writes the picture as a time-stamped PNG and starts its share.
    void Save_Screenshot(const CapturedImage& screenshot);
    // Opens the share sheet for a saved picture with the store text.
    void NativeShare_Image(const std::string& screenShotPath);

    Task delayedShare(std::filesystem::path screenShotPath, std::string text);
    Task GetScreenshot();
    Task DelayedShare_Image(std::filesystem::path screenShotPath);

    // The time-stamped file name, "dd-MM-yyyy_HH:mm:ss_" + the screenshot's name. The one place
    // it is made: stored captures and their cleaning rely on the pattern, so ':' stays where
    // the file system takes it; a platform whose file names cannot hold ':' changes it here.
    static std::string TimeStampedName(const LocalDateTime& when, const std::string& screenshotName);
    // The name when it is a plain file name; DEFAULT_NAME (and a log line) for a name that is
    // empty, "." or "..", or holds a folder separator: the file never leaves the data folder.
    static std::string PlainFileName(const std::string& screenshotName);
    std::string fileName() const { return PlainFileName(ScreenshotName); }

private:
    // Waits (in POLL_SECONDS steps, at most SHARE_WAIT_SECONDS) until `path` exists, then runs
    // `found`; otherwise tells the player that the screenshot failed.
    Task waitForFile(std::filesystem::path path, std::string what, std::function<void()> found);
    void failed(const std::string& why);
};

} // namespace tavik
