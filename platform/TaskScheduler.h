#pragma once
// Owns the frames of every running task and resumes the due ones once per frame. Slots are
// reused; a TaskHandle names a slot and its generation. Cheap enough for hundreds of tasks:
// one check per task per frame and no allocation except the coroutine frame itself.
#include <cstdint>
#include <vector>

#include "platform/Task.h"

namespace tavik {

class Component;

class TaskScheduler {
public:
    TaskScheduler() = default;
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    ~TaskScheduler();

    // Runs the task up to its first wait; returns a null handle when it finished at once.
    TaskHandle start(Task task, Component* owner);
    void stop(TaskHandle handle);
    void stopOwnedBy(const Component* owner);
    bool running(TaskHandle handle) const;
    std::size_t count() const { return live_; }

    // The clock the waits are measured against: set at the start of each frame.
    void setClock(double now, std::uint64_t frame) {
        now_ = now;
        frame_ = frame;
    }
    double now() const { return now_; }
    std::uint64_t frame() const { return frame_; }

    // Resumes every task whose wait is over. Tasks started during this pass wait for the next.
    void run();

private:
    struct Slot {
        Task::Handle handle{};
        Component* owner = nullptr;
        std::uint32_t generation = 1;
        bool resuming = false;
        bool stopRequested = false;
    };
    void resume(std::uint32_t index);
    void release(std::uint32_t index);

    std::vector<Slot> slots_{Slot{}}; // slot 0 is the null handle
    std::vector<std::uint32_t> free_;
    std::size_t live_ = 0;
    double now_ = 0;
    std::uint64_t frame_ = 0;
};

} // namespace tavik
