#pragma once
// Resumable tasks: C++20 coroutines owned by a component and advanced once per frame by the
// TaskScheduler, after the component ticks.
//
//   Task GameController::fadeIn(NodeHandle layer) {
//       co_await waitSeconds(0.5);          // resumes in the first frame at least 0.5 s later
//       co_await waitFrame();               // resumes in the next frame
//       co_await waitUntil([&] { return done; }); // checked once per frame, from the next one
//   }
//   startTask(fadeIn(layer));
//
// A task runs synchronously up to its first wait when started. It ends when its body returns,
// when it is stopped, or when its component is deactivated or destroyed, whichever comes first;
// a stopped task never resumes. A task keeps no pointer across frames that it did not check.
#include <coroutine>
#include <cstdint>
#include <functional>

namespace tavik {

class TaskScheduler;

// What a suspended task waits for; filled in by the awaiters below.
struct TaskWait {
    enum class Kind : std::uint8_t { Frame, Seconds, Until };
    Kind kind = Kind::Frame;
    double resumeAt = 0;     // Seconds: the clock time to resume at
    std::uint64_t frame = 0; // the frame in which the task suspended
    std::function<bool()> until;
};

class Task {
public:
    struct promise_type {
        TaskWait wait;
        TaskScheduler* scheduler = nullptr;
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Task(Handle handle) : handle_(handle) {}
    Handle handle_{};
};

// A value handle to a running task; stale once the task ended.
struct TaskHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return index != 0; }
    friend bool operator==(const TaskHandle&, const TaskHandle&) = default;
};

struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) noexcept;
    void await_resume() const noexcept {}
};

inline WaitFrame waitFrame() {
    return {};
}
inline WaitSeconds waitSeconds(double seconds) {
    return {seconds};
}
inline WaitUntil waitUntil(std::function<bool()> predicate) {
    return {std::move(predicate)};
}

} // namespace tavik
