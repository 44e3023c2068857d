#pragma once
// The base of everything that lives on a node. A component overrides only the hooks it needs;
// the order in which they run is written once, in World (see platform/README.md):
//
//   created          once, when the node is first active in the hierarchy (waits for it)
//   activated        each time the component becomes active (node active and component enabled)
//   beforeFirstTick  once, in the first frame the component is active, before any tick
//   tick             every frame while active
//   deactivated      each time it stops being active; its tasks end here
//   destroyed        once, at the end of the frame in which its node was destroyed
//                    (only for a component that was created)
#include <functional>
#include <memory>

#include "platform/NodeHandle.h"
#include "platform/Task.h"

namespace tavik {

class Node;
class World;
struct ComponentType;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& node() const { return *node_; }
    NodeHandle nodeHandle() const;
    World& world() const;
    // The registered type (name, fields, operations); null for a type that never registered.
    const ComponentType* type() const { return type_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Node active in the hierarchy, component enabled, and not destroyed.
    bool isActive() const { return active_; }
    bool wasCreated() const { return created_; }

    // Tasks owned by this component; they end with its deactivation or destruction. Starting
    // a task on an inactive component is refused (logged) and returns a null handle.
    TaskHandle startTask(Task task);
    // A delayed call: waits `seconds`, then runs `operation` once.
    TaskHandle delayedCall(double seconds, std::function<void()> operation);
    void stopTask(TaskHandle task);
    void stopAllTasks();
    bool taskRunning(TaskHandle task) const;

    template <typename T> T* getComponent() const;
    template <typename T> T* getComponentInParent() const;
    template <typename T> T* getComponentInChildren() const;

protected:
    virtual void created() {}
    virtual void activated() {}
    virtual void deactivated() {}
    virtual void destroyed() {}
    virtual void beforeFirstTick() {}
    virtual void tick() {}
    // The runtime's own phase after the tasks (animators, particles, audio players): a
    // component that calls setAdvances(true) in its constructor receives advance(dt) there.
    virtual void advance(double /*dt*/) {}
    void setAdvances(bool advances) { advances_ = advances; }
    // Tells the backend that something it draws changed.
    void markDirty() const;

private:
    friend class World;
    friend class Node;
    friend class TaskScheduler;
    Node* node_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool active_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool advances_ = false;
    bool hasTasks_ = false;
};

} // namespace tavik
