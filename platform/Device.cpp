/*
 * Holds the parts of the device layer that need no particular system: names, date text, local time
 * and the checks before something is opened. openUrl() and openOwnFolder() check their input, log
 * a refusal and return false; only what passes goes on to the openChecked functions, which do the
 * opening.
 */
#include "platform/Device.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>

#include "platform/Log.h"

namespace tavik {

const char* platformName(PlatformKind kind) {
    switch (kind) {
    case PlatformKind::Headless:
        return "headless";
    case PlatformKind::Desktop:
        return "desktop";
    case PlatformKind::Android:
        return "android";
    case PlatformKind::Ios:
        return "ios";
    }
    return "?";
}

std::string shortDateText(const LocalDateTime& when) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", when.year, when.month, when.day);
    return text;
}

LocalDateTime systemLocalTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, hence the two corrections.
    return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                         local.tm_hour,        local.tm_min,     local.tm_sec};
}

bool isWebAddress(std::string_view url) {
    std::size_t prefix;
    auto startsWith = [&](std::string_view p) {
        if (url.size() < p.size()) return false;
        for (std::size_t i = 0; i < p.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
        return true;
    };
    if (startsWith("https://"))
        prefix = 8;
    else if (startsWith("http://"))
        prefix = 7;
    else
        return false;
    if (url.size() > 2048 || url.size() == prefix) return false;
    if (url[prefix] == '/' || url[prefix] == '?' || url[prefix] == '#') return false;
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        // Spaces and control characters are refused anywhere in the address; bytes above 0x7f
        // pass.
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

std::string fileAddress(const std::filesystem::path& absolute) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (char c : absolute.generic_string()) {
        // Without the unsigned cast, a byte above 0x7f could be negative and index outside kHex. A
        // space, 0x20, becomes "%20".
        auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            url += c;
        } else {
            url += '%';
            url += kHex[u >> 4];
            url += kHex[u & 15];
        }
    }
    return url;
}

bool Device::openOwnFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    if (!canOpenFolder()) {
        log::info("this system has no file browser to show ", folder.string());
        return false;
    }
    std::error_code ec;
    // Both sides with their links resolved: a link inside the data folder that leads out of
    // it is outside.
    const fs::path own = fs::canonical(dataDir(), ec);
    if (ec) {
        log::warning("refused to open the folder ", folder.string(), ": the data folder cannot be read");
        return false;
    }
    // canonical() fails for a path that does not exist, so a missing folder ends in the refusal
    // below.
    const fs::path asked = fs::canonical(folder, ec);
    if (ec || !fs::is_directory(asked, ec)) {
        log::warning("refused to open ", folder.string(), ": not a folder");
        return false;
    }
    // The comparison goes by whole path elements, not characters: with own "/data/game",
    // "/data/game/saves" uses up all of own and passes, while "/data/game2" differs at the last
    // element. The data folder itself passes as well.
    if (std::mismatch(own.begin(), own.end(), asked.begin(), asked.end()).first != own.end()) {
        log::warning("refused to open ", folder.string(), ": only the game's own data folder opens");
        return false;
    }
    // The address is built from the resolved path that was compared, not from the one the caller
    // gave.
    openCheckedFolder(fileAddress(asked));
    return true;
}

bool Device::openUrl(std::string_view url) {
    if (!isWebAddress(url)) {
        // The log line is cut to 200 characters because a refused address can be of any length.
        log::warning("refused to open \"", url.substr(0, 200), "\": only http and https addresses open");
        return false;
    }
    openCheckedUrl(std::string(url));
    return true;
}

} // namespace tavik
