#pragma once
// Resumable tasks: C++20 coroutines owned by a component and advanced once per frame by the
// TaskScheduler, after the component ticks.
//
//   Task GameController::fadeIn(NodeHandle layer) {
//       co_await waitSeconds(0.5);          // resumes in the first frame at least 0.5 s later
//       co_await waitFrame();               // resumes in the next frame
//       auto answered = [&] { return done; };  // named: a local of the task
//       co_await waitUntil(answered);       // checked once per frame, from the next one
//   }
//   startTask(fadeIn(layer));
//
// A task runs synchronously up to its first wait when started. It ends when its body returns,
// when it is stopped, or when its component is deactivated or destroyed, whichever comes first;
// a stopped task never resumes. A task keeps no pointer across frames that it did not check.
//
// What a `co_await` is handed holds nothing that needs destroying: g++ 12 destroys the
// temporaries of a `co_await` operand a second time when a task is stopped at that wait, so a
// lambda (or a std::function) made there would free what it captured twice. waitUntil therefore
// takes a named predicate, a local of the task that lives in its frame, and refuses a temporary
// at compile time; the wait keeps only a pointer to it.
#include <coroutine>
#include <cstdint>
#include <type_traits>

namespace tavik {

class TaskScheduler;

// What a suspended task waits for; filled in by the awaiters below.
struct TaskWait {
    enum class Kind : std::uint8_t { Frame, Seconds, Until };
    Kind kind = Kind::Frame;
    double resumeAt = 0;     // Seconds: the clock time to resume at
    std::uint64_t frame = 0; // the frame in which the task suspended
    // Until: the task's own predicate (in its frame) and how to ask it; not owned.
    const void* predicate = nullptr;
    bool (*ask)(const void*) = nullptr;
    bool until() const { return !ask || ask(predicate); }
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
    const void* predicate = nullptr;
    bool (*ask)(const void*) = nullptr;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

static_assert(std::is_trivially_destructible_v<WaitFrame> && std::is_trivially_destructible_v<WaitSeconds> &&
                  std::is_trivially_destructible_v<WaitUntil> && std::is_trivially_destructible_v<TaskWait>,
              "a wait must hold nothing that a second destruction could free");

inline WaitFrame waitFrame() {
    return {};
}
inline WaitSeconds waitSeconds(double seconds) {
    return {seconds};
}
// Waits until `predicate()` is true; the predicate is a named local of the task.
template <class Predicate> WaitUntil waitUntil(Predicate& predicate) {
    return {&predicate,
            [](const void* p) -> bool { return (*static_cast<Predicate*>(const_cast<void*>(p)))(); }};
}
// A temporary predicate would die with the co_await expression (twice, with g++ 12): name it.
template <class Predicate>
requires(!std::is_lvalue_reference_v<Predicate>) void waitUntil(Predicate&&) = delete;

} // namespace tavik
