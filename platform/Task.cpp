/*
 * Gives each Task sole ownership of its coroutine frame and records what a suspended task waits
 * for. The awaiters write the kind, the current frame and any condition into the promise, where
 * TaskScheduler::run reads them to decide when to resume.
 */
#include "platform/Task.h"

#include <exception>

#include "platform/Log.h"
#include "platform/TaskScheduler.h"

namespace tavik {

void Task::promise_type::unhandled_exception() {
    // A task that throws ends there; the game keeps running.
    try {
        // Legal only because an exception is being handled when the coroutine calls this.
        throw;
    } catch (const std::exception& e) {
        log::error("a task ended with an exception: ", e.what());
    } catch (...) {
        log::error("a task ended with an unknown exception");
    }
}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Task::~Task() {
    if (handle_) handle_.destroy();
}

void WaitFrame::await_suspend(Task::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait.kind = TaskWait::Kind::Frame;
    p.wait.frame = p.scheduler ? p.scheduler->frame() : 0;
}

void WaitSeconds::await_suspend(Task::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait.kind = TaskWait::Kind::Seconds;
    p.wait.frame = p.scheduler ? p.scheduler->frame() : 0;
    // With the clock at 2.0, a wait of 0.5 gives resumeAt 2.5.
    p.wait.resumeAt = (p.scheduler ? p.scheduler->now() : 0.0) + seconds;
}

void WaitUntil::await_suspend(Task::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait.kind = TaskWait::Kind::Until;
    p.wait.frame = p.scheduler ? p.scheduler->frame() : 0;
    p.wait.predicate = predicate;
    p.wait.ask = ask;
}

} // namespace tavik
