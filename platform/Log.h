#pragma once
// The diagnostic log: one log with levels for the whole game. It writes to stderr and, once a
// file is set, to that file too. Content errors (a broken script row, a missing picture) go
// through contentError so that they always name the asset and the row.
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>

namespace tavik::log {

enum class Level { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

void setLevel(Level level);
Level level();
// Parses "debug", "info", "warning", "error" or "off"; false when the text names no level.
bool parseLevel(std::string_view text, Level& out);

// Opens (appends to) a log file besides stderr; an empty path closes it.
void setFile(const std::string& path);
// stderr output can be switched off (tests keep their output readable this way).
void setStderr(bool enabled);

void write(Level level, std::string_view message);

// A content error: "PATH:ROW: message" at error level. ROW 0 means the file as a whole.
void contentError(std::string_view path, int row, std::string_view message);

// Sinks see every message at or above the current level; tests use them to check what was said.
using Sink = std::function<void(Level, std::string_view)>;
int addSink(Sink sink);
void removeSink(int id);

template <typename... Args> std::string concat(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}
template <typename... Args> void debug(const Args&... args) {
    if (level() <= Level::Debug) write(Level::Debug, concat(args...));
}
template <typename... Args> void info(const Args&... args) {
    if (level() <= Level::Info) write(Level::Info, concat(args...));
}
template <typename... Args> void warning(const Args&... args) {
    if (level() <= Level::Warning) write(Level::Warning, concat(args...));
}
template <typename... Args> void error(const Args&... args) {
    if (level() <= Level::Error) write(Level::Error, concat(args...));
}

// Collects messages while it lives; for tests.
class Capture {
public:
    explicit Capture(Level atLeast = Level::Debug);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    std::string text() const;
    bool contains(std::string_view needle) const;
    void clear();

private:
    mutable std::mutex mutex_;
    int id_ = 0;
    Level previous_;
    std::string text_;
};

} // namespace tavik::log
