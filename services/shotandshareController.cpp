/*
 * Captures the screen and hands the picture to the platform's share sheet along two paths. The
 * text share has the capture service write a file under the plain name, without a time stamp. The
 * image share takes a picture in memory, encodes it as PNG and writes it under a time-stamped
 * name. Both then poll for the file in waitForFile before sharing, and their failures go through
 * failed, which logs and shows a toast. Clearing is separate and works on the PNG files directly
 * in the data folder.
 */
#include "services/shotandshareController.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>

#include "platform/Log.h"
#include "platform/ShareSheet.h"
#include "platform/World.h"
#include "services/ShareToast.h"

namespace tavik {

namespace fs = std::filesystem;

namespace {

// An empty path stands for no data folder. Callers stop on it, since a name joined to it would be
// relative to the working directory.
fs::path dataFolder() {
    const Device* device = services().device;
    return device ? device->dataDir() : fs::path();
}

// Bytes written beside the file, then renamed into place: a waiting share never sees half a
// picture.
bool writeWhole(const fs::path& file, const std::vector<std::uint8_t>& bytes, std::string& error) {
    fs::path part = file;
    // Kept in the same folder so that the rename stays on one file system. The name ends in
    // ".part", so Clear_SavedScreenShots passes it over.
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so the test after it also catches a write that fails only at
        // the end, as on a full disk.
        out.close();
        if (!out) {
            error = "cannot write " + part.string();
            std::error_code ignored;
            fs::remove(part, ignored);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(part, file, ec);
    if (ec) {
        // The message is built first because the remove below overwrites ec.
        error = "cannot rename " + part.string() + ": " + ec.message();
        fs::remove(part, ec);
        return false;
    }
    return true;
}

} // namespace

void shotandshareController::describe(TypeBuilder<shotandshareController>& t) {
    t.field("ScreenshotName", &shotandshareController::ScreenshotName)
        .field("storeLink", &shotandshareController::storeLink)
        .field("gameTitle", &shotandshareController::gameTitle);
    t.operation("ShareScreenshotWithText", &shotandshareController::ShareScreenshotWithText);
    t.operation("Screenshot", &shotandshareController::Screenshot);
    t.operation("Clear_SavedScreenShots", &shotandshareController::Clear_SavedScreenShots);
}

float shotandshareController::width() const {
    return world().canvasSize().x;
}

float shotandshareController::height() const {
    return world().canvasSize().y;
}

std::string shotandshareController::TimeStampedName(const LocalDateTime& when,
                                                    const std::string& screenshotName) {
#if defined(_WIN32)
    constexpr char kTimeSeparator = '.'; // Windows file names cannot hold ':'
#else
    constexpr char kTimeSeparator = ':';
#endif
    char stamp[48];
    // Day 5, month 3 of 2024 at 09:07:02 with "screenshot.png" gives
    // "05-03-2024_09:07:02_screenshot.png", or "09.07.02" for the time on Windows. The stamp
    // itself takes 20 characters for a four-digit year.
    std::snprintf(stamp, sizeof stamp, "%02d-%02d-%04d_%02d%c%02d%c%02d_", when.day, when.month, when.year,
                  when.hour, kTimeSeparator, when.minute, kTimeSeparator, when.second);
    return stamp + screenshotName;
}

std::string shotandshareController::PlainFileName(const std::string& name) {
    // The name is joined to the data folder, so anything that could lead out of it is refused:
    // "shot.png" is kept, while "a/b.png" and ".." give DEFAULT_NAME. The explicit length 3 keeps
    // the null character in the searched set.
    bool plain = !name.empty() && name != "." && name != ".." &&
                 name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
    if (plain) return name;
    log::warning("screenshot name \"", name.substr(0, 80), "\" is not a plain file name; \"", DEFAULT_NAME,
                 "\" is used");
    return DEFAULT_NAME;
}

// Returns nothing, so a void method can report and leave in one return statement; the coroutines
// call it and then co_return.
void shotandshareController::failed(const std::string& why) {
    log::warning("screenshot share failed: ", why);
    ShareToast::showFailed(world());
}

// ---- the text share (the in-game menu's buttons) ----

void shotandshareController::ShareScreenshotWithText(const std::string& text) {
    const fs::path folder = dataFolder();
    if (folder.empty()) return failed("no data folder");
    const std::string name = fileName();
    const fs::path path = folder / name;
    // An old capture must never be shared for this one: it goes before the new one is asked for.
    std::error_code ec;
    // Both calls clear ec on success and a file that is not there is no error, so the one test
    // below covers the look and the delete.
    if (fs::exists(path, ec)) fs::remove(path, ec);
    if (ec) return failed("cannot delete the old capture " + path.string() + ": " + ec.message());
    ScreenCapture* capture = services().capture;
    if (!capture || !capture->captureToFile(path)) return failed("the screen cannot be captured here");
    log::info("screenshot asked for ", path.string());
    startTask(delayedShare(path, text));
}

// Not a coroutine itself: it returns waitForFile's task, and the lambda holds its own copies
// because these parameters are gone by the time the file appears.
Task shotandshareController::delayedShare(fs::path screenShotPath, std::string text) {
    return waitForFile(screenShotPath, "capture", [this, screenShotPath, text] {
        ShareSheet* sheet = services().share;
        if (!sheet) return failed("no share sheet");
        sheet->share(text, screenShotPath, "", "", CONTENT_TYPE, true, "");
    });
}

// Takes its arguments by value because the task resumes after the caller has returned. A wait that
// runs to its end calls either found or failed, once.
Task shotandshareController::waitForFile(fs::path path, std::string what, std::function<void()> found) {
    const double deadline = clockTime() + SHARE_WAIT_SECONDS;
    for (;;) {
        std::error_code ec;
        const bool there = fs::exists(path, ec);
        if (ec) {
            failed("cannot look for the " + what + " " + path.string() + ": " + ec.message());
            co_return;
        }
        if (there) {
            found();
            co_return;
        }
        // Tested after the look, so a file that appears during the last pause is still shared even
        // when the deadline has just passed.
        if (clockTime() >= deadline) {
            failed("the " + what + " " + path.string() + " did not appear within " +
                   std::to_string(static_cast<int>(SHARE_WAIT_SECONDS)) + " seconds");
            co_return;
        }
        co_await waitSeconds(POLL_SECONDS);
    }
}

// ---- the image share (scene buttons) ----

void shotandshareController::Screenshot() {
    startTask(GetScreenshot());
}

Task shotandshareController::GetScreenshot() {
    // The frame that is being made now is the one the player sees: the capture takes the next
    // drawn frame, after this one.
    co_await waitFrame();
    ScreenCapture* capture = services().capture;
    if (!capture) {
        failed("the screen cannot be captured here");
        co_return;
    }
    // The picture arrives after a frame is drawn; shared so that a late one finds no task.
    auto picture = std::make_shared<std::optional<CapturedImage>>();
    capture->captureToImage([picture](const CapturedImage& image) { *picture = image; });
    const double deadline = clockTime() + SHARE_WAIT_SECONDS;
    while (!picture->has_value()) {
        if (clockTime() >= deadline) {
            failed("no frame was captured within " + std::to_string(static_cast<int>(SHARE_WAIT_SECONDS)) +
                   " seconds");
            co_return;
        }
        co_await waitSeconds(POLL_SECONDS);
    }
    // The loop is left this way only once the optional holds a picture, which the second
    // dereference needs.
    Save_Screenshot(**picture);
}

void shotandshareController::Save_Screenshot(const CapturedImage& screenshot) {
    const fs::path folder = dataFolder();
    if (folder.empty()) return failed("no data folder");
    const Device* device = services().device;
    // The device is not null here: without one dataFolder gives an empty path and the method has
    // already returned.
    const fs::path path = folder / TimeStampedName(device->now(), fileName());
    ScreenCapture* capture = services().capture;
    // A missing capture service gives no bytes and is reported like a failed encoding.
    std::vector<std::uint8_t> bytes = capture ? capture->encodePng(screenshot) : std::vector<std::uint8_t>{};
    if (bytes.empty()) return failed("the picture cannot be encoded as PNG");
    std::string error;
    if (!writeWhole(path, bytes, error)) return failed(error);
    log::info("screenshot saved as ", path.string());
    // The file is already in place after the rename, so the first look normally finds it without a
    // pause.
    startTask(DelayedShare_Image(path));
}

Task shotandshareController::DelayedShare_Image(fs::path screenShotPath) {
    return waitForFile(screenShotPath, "screenshot",
                       [this, screenShotPath] { NativeShare_Image(screenShotPath.string()); });
}

void shotandshareController::NativeShare_Image(const std::string& screenShotPath) {
    ShareSheet* sheet = services().share;
    if (!sheet) return failed("no share sheet");
    sheet->share(STORE_TEXT + storeLink, screenShotPath, "", gameTitle, CONTENT_TYPE, true, CHOOSER_TITLE);
}

// ---- cleaning ----

void shotandshareController::Clear_SavedScreenShots() {
    const fs::path folder = dataFolder();
    if (folder.empty()) return;
    std::error_code ec;
    // Collected first and deleted afterwards, because it is unspecified whether a directory
    // iterator notices files removed while it walks.
    std::vector<fs::path> pictures;
    // Errors go to ec instead of being thrown; one ends the loop, and the test after it then
    // leaves before anything is deleted.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        // "*.png" as the file system matches it here: case counts; folders are not files.
        if (p.extension() != ".png" || p.stem().empty()) continue;
        std::error_code kind;
        // The link itself is examined, not its target, so a link to a folder counts as a file and
        // only the link is removed.
        if (it->symlink_status(kind).type() == fs::file_type::directory) continue;
        pictures.push_back(p);
    }
    if (ec) {
        log::warning("cannot list the screenshots in ", folder.string(), ": ", ec.message());
        return;
    }
    for (const fs::path& p : pictures) {
        // A file that has already gone makes remove return false with ec clear, which is no
        // failure. A real error stops the clearing, and the files deleted before it stay deleted.
        if (!fs::remove(p, ec) && ec) {
            log::warning("cannot delete the screenshot ", p.string(), ": ", ec.message());
            return;
        }
    }
    log::info("deleted ", pictures.size(), " screenshots from ", folder.string());
}

} // namespace tavik
