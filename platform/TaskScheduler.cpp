/*
 * Keeps started tasks in reusable slots and resumes, once per run, those whose wait is over. start
 * runs a task to its first wait, and each resume ends by releasing the slot if the task finished
 * or was stopped meanwhile. Index 0 means no task, so loops over live tasks begin at 1.
 */
#include "platform/TaskScheduler.h"

#include "platform/Component.h"

namespace tavik {

namespace {
// Frame times are sums of 1/60 steps: a wait of 0.5 s must end after exactly 30 of them.
constexpr double kTimeSlack = 1e-7;
} // namespace

TaskScheduler::~TaskScheduler() {
    for (auto& slot : slots_)
        if (slot.handle) slot.handle.destroy();
}

TaskHandle TaskScheduler::start(Task task, Component* owner) {
    Task::Handle h = task.release();
    if (!h) return {};
    h.promise().scheduler = this;
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(Slot{});
    }
    slots_[index].handle = h;
    slots_[index].owner = owner;
    ++live_;
    if (owner) owner->hasTasks_ = true;
    TaskHandle handle{index, slots_[index].generation};
    resume(index);
    // A task that ended before its first wait has already lost its slot, so the caller gets an
    // empty handle.
    return running(handle) ? handle : TaskHandle{};
}

void TaskScheduler::resume(std::uint32_t index) {
    slots_[index].resuming = true;
    Task::Handle h = slots_[index].handle;
    h.resume(); // careful: may start or stop other tasks, which may grow slots_
    Slot& slot = slots_[index];
    slot.resuming = false;
    // resuming is cleared first, or release would only postpone the stop again.
    if (h.done() || slot.stopRequested) release(index);
}

void TaskScheduler::release(std::uint32_t index) {
    Slot& slot = slots_[index];
    if (!slot.handle) return;
    if (slot.resuming) { // a task stopping itself: finish after its resume returns
        slot.stopRequested = true;
        return;
    }
    Task::Handle h = slot.handle;
    // The slot is emptied before the frame is destroyed, since destructors of the task's locals
    // may call back into the scheduler; the raised generation makes old handles stale.
    slot = Slot{{}, nullptr, slot.generation + 1, false, false};
    free_.push_back(index);
    --live_;
    h.destroy();
}

void TaskScheduler::stop(TaskHandle handle) {
    if (running(handle)) release(handle.index);
}

void TaskScheduler::stopOwnedBy(const Component* owner) {
    for (std::uint32_t i = 1; i < slots_.size(); ++i)
        if (slots_[i].handle && slots_[i].owner == owner) release(i);
}

bool TaskScheduler::running(TaskHandle handle) const {
    return handle.index != 0 && handle.index < slots_.size() && slots_[handle.index].handle &&
           slots_[handle.index].generation == handle.generation && !slots_[handle.index].stopRequested;
}

void TaskScheduler::run() {
    const std::uint32_t end = static_cast<std::uint32_t>(slots_.size());
    for (std::uint32_t i = 1; i < end; ++i) {
        Slot& slot = slots_[i];
        if (!slot.handle || slot.stopRequested) continue;
        TaskWait& wait = slot.handle.promise().wait;
        // A task suspended in frame 7 is first considered in frame 8, even if it took a freed slot
        // ahead of this loop.
        if (wait.frame >= frame_) continue; // started or suspended in this very frame
        bool due = false;
        switch (wait.kind) {
        case TaskWait::Kind::Frame:
            due = true;
            break;
        case TaskWait::Kind::Seconds:
            due = now_ + kTimeSlack >= wait.resumeAt;
            break;
        case TaskWait::Kind::Until:
            due = wait.until();
            break;
        }
        // Asking the predicate may have changed slots_, so the slot is looked up again by index.
        if (due && slots_[i].handle && !slots_[i].stopRequested) resume(i);
    }
}

} // namespace tavik
