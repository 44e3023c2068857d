/*
 * Connects a component to its node and world: activation goes through the World, and tasks go to
 * the world's scheduler with the component as their owner.
 */
#include "platform/Component.h"

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/World.h"

namespace tavik {

namespace {
// The operation is taken by value because the coroutine outlives the call that made it; a
// reference would dangle after the wait.
Task delayedTask(double seconds, std::function<void()> operation) {
    co_await waitSeconds(seconds);
    if (operation) operation();
}
} // namespace

NodeHandle Component::nodeHandle() const {
    return node_->handle();
}
World& Component::world() const {
    return node_->world();
}
void Component::markDirty() const {
    node_->world().markDirty();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    markDirty();
    // The flag is already set here, so a repeated call with the same value from a hook returns
    // early. Under an inactive node, enabling changes only the flag.
    if (enabled) {
        if (node_->activeInHierarchy()) world().activateComponent(*this);
    } else {
        world().deactivateComponent(*this);
    }
}

TaskHandle Component::startTask(Task task) {
    if (!active_) {
        log::warning("a task was started on an inactive component of node \"", node_->path(),
                     "\"; it does not run");
        return {};
    }
    // The owner passed here is the key by which stopAllTasks() finds the task again.
    return world().tasks().start(std::move(task), this);
}

TaskHandle Component::delayedCall(double seconds, std::function<void()> operation) {
    return startTask(delayedTask(seconds, std::move(operation)));
}

void Component::stopTask(TaskHandle task) {
    world().tasks().stop(task);
}
void Component::stopAllTasks() {
    if (hasTasks_) world().tasks().stopOwnedBy(this);
}
bool Component::taskRunning(TaskHandle task) const {
    return world().tasks().running(task);
}

} // namespace tavik
