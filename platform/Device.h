#pragma once
// Device and application services. Addresses opened in the browser must be http or https;
// others are refused and logged. The one other thing the system may open is a folder of the
// game's own data folder (the player's screenshots), and nothing outside it. The short date text has one form
// everywhere, the ISO date "YYYY-MM-DD" ("2026-12-23"): the rate prompt and the daily second chance store and
// compare dates only in this form, so it must never depend on the device's locale.
#include <filesystem>
#include <string>
#include <string_view>

namespace tavik {

enum class PlatformKind { Headless, Desktop, Android, Ios };
const char* platformName(PlatformKind kind);

struct LocalDateTime {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};
// "YYYY-MM-DD".
std::string shortDateText(const LocalDateTime& when);
// The system's local date and time now.
LocalDateTime systemLocalTime();
// True for an http:// or https:// address with a host and no spaces or control characters.
bool isWebAddress(std::string_view url);
// The file:// address of an absolute path, every byte but letters, digits, "-._~" and "/"
// percent-encoded ("/tmp/my data" -> "file:///tmp/my%20data").
std::string fileAddress(const std::filesystem::path& absolute);

class Device {
public:
    virtual ~Device() = default;
    // true: the screen never dims or locks while the game runs; false: the system's setting.
    virtual void setScreenSleepNever(bool never) = 0;
    virtual bool screenSleepNever() const = 0;
    virtual void vibrate() = 0;
    // Opens a web address in the system browser; refuses (and logs) anything else.
    bool openUrl(std::string_view url);
    // Whether the system can show a folder to the player (a desktop's file browser).
    virtual bool canOpenFolder() const { return false; }
    // Shows the data folder, or an existing folder inside it, in the system's file browser
    // (through its file:// address). Refuses (and logs) every other path, symbolic links that
    // lead out included, and returns false where canOpenFolder() is false.
    bool openOwnFolder(const std::filesystem::path& folder);
    virtual void quit() = 0;
    virtual bool quitRequested() const = 0;
    virtual std::filesystem::path dataDir() const = 0;
    std::filesystem::path logFile() const { return dataDir() / "tavik.log"; }
    virtual PlatformKind platform() const = 0;
    virtual LocalDateTime now() const = 0;
    std::string shortDate() const { return shortDateText(now()); }

protected:
    virtual void openCheckedUrl(const std::string& url) = 0;
    // A file:// address of a folder openOwnFolder checked.
    virtual void openCheckedFolder(const std::string& fileUrl) { (void)fileUrl; }
};

} // namespace tavik
