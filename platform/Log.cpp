/*
 * Filters messages by level and passes them to stderr, an optional file and the registered sinks.
 * One State object holds all the settings, and write does the filtering and delivery, for
 * contentError too. addSink hands out the id that removeSink needs, and Capture uses that pair to
 * record text while it lives.
 */
#include "platform/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace tavik::log {
namespace {

struct State {
    std::mutex mutex;
    Level level = Level::Info;
    bool toStderr = true;
    std::FILE* file = nullptr;
    int nextSink = 1;
    std::vector<std::pair<int, Sink>> sinks;
};

// Built on first use, so a message logged while other static objects are being constructed still
// finds it ready.
State& state() {
    static State s;
    return s;
}

const char* name(Level level) {
    switch (level) {
    case Level::Debug:
        return "debug";
    case Level::Info:
        return "info";
    case Level::Warning:
        return "warning";
    case Level::Error:
        return "error";
    case Level::Off:
        return "off";
    }
    return "?";
}

} // namespace

void setLevel(Level level) {
    state().level = level;
}
Level level() {
    return state().level;
}

bool parseLevel(std::string_view text, Level& out) {
    for (Level l : {Level::Debug, Level::Info, Level::Warning, Level::Error, Level::Off}) {
        if (text == name(l)) {
            out = l;
            return true;
        }
    }
    return false;
}

void setFile(const std::string& path) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    // The file is null after an empty path or a failed open, and write then skips it.
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void setStderr(bool enabled) {
    state().toStderr = enabled;
}

void write(Level level, std::string_view message) {
    State& s = state();
    // The test for Off stops a message sent at that level: Off is 4, so it would pass the first
    // test at every setting.
    if (level < s.level || level == Level::Off) return;
    // Sinks are called outside the lock so that a sink may log without deadlocking.
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (s.toStderr) {
            std::fprintf(stderr, "[%s] %.*s\n", name(level), int(message.size()), message.data());
        }
        if (s.file) {
            std::fprintf(s.file, "[%s] %.*s\n", name(level), int(message.size()), message.data());
            std::fflush(s.file);
        }
        for (auto& [id, sink] : s.sinks)
            sinks.push_back(sink);
    }
    for (auto& sink : sinks)
        sink(level, message);
}

void contentError(std::string_view path, int row, std::string_view message) {
    write(Level::Error, concat(path, ":", row, ": ", message));
}

int addSink(Sink sink) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    int id = s.nextSink++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void removeSink(int id) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}

Capture::Capture(Level atLeast) : previous_(level()) {
    // The level is only ever lowered here. Capture(Error) under Info leaves Info in force, and the
    // sink's own test drops the lower messages; Capture(Debug) under Info opens the log to debug
    // messages.
    if (atLeast < previous_) setLevel(atLeast);
    id_ = addSink([this, atLeast](Level l, std::string_view message) {
        if (l < atLeast) return;
        std::lock_guard lock(mutex_);
        text_.append(message);
        text_.push_back('\n');
    });
}

std::string Capture::text() const {
    std::lock_guard lock(mutex_);
    return text_;
}

bool Capture::contains(std::string_view needle) const {
    std::lock_guard lock(mutex_);
    return text_.find(needle) != std::string::npos;
}

void Capture::clear() {
    std::lock_guard lock(mutex_);
    text_.clear();
}

Capture::~Capture() {
    removeSink(id_);
    // Nested captures must end in reverse order, since each puts back the level it found at its
    // start.
    setLevel(previous_);
}

} // namespace tavik::log
