#pragma once
// The scene tree of a running game: the store of nodes (slots with generations, Box2D style),
// the lifecycle of their components, the task scheduler and the end-of-frame destruction.
// This is the one place where the lifecycle order is written (see Component.h):
//   - activation walks top-down: a node's components (created if new, then activated), then
//     its children in order;
//   - deactivation walks in reverse: children last to first, then the node's components last to
//     first; a component's tasks end as it deactivates;
//   - a component added to a node that is not active in the hierarchy waits for its activation;
//   - destruction is marked at once and carried out at the end of the frame from a queue of
//     handles: deactivation, then `destroyed` children first, then the slots are freed;
//   - the tick walk runs over a snapshot of the active components, so nodes and components that
//     change during it do not disturb it: what is added during a walk first ticks next frame,
//     what is deactivated or destroyed during it is skipped.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Node.h"
#include "platform/NodeDef.h"
#include "platform/TaskScheduler.h"

namespace tavik {

class TweenRunner;

class World {
public:
    static constexpr int kMainScene = 0;     // the boot scene, where code-made nodes go
    static constexpr int kSurvivorScene = 1; // nodes marked to survive scene changes

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // A different number for every World of the process: handles kept in static places (the
    // singletons) check it so that they never reach into a World that is gone.
    std::uint64_t serial() const { return serial_; }

    Node& createNode(const NodeDef& def = {});
    Node* get(NodeHandle handle) const;
    void destroy(Node& node);

    const std::vector<Node*>& roots() const { return roots_; }
    // "Root/A/B": the first root named Root (of any scene), then down; inactive nodes included.
    Node* find(std::string_view path) const;
    // The first node with this name, depth first over the roots; active ones only unless asked.
    Node* findByName(std::string_view name, bool includeInactive = false) const;
    template <typename T> T* findComponent() const {
        for (Node* root : roots_)
            if (!root->destroyPending_ && !root->detached_)
                if (T* t = root->getComponentInChildren<T>()) return t;
        return nullptr;
    }

    int currentScene() const { return currentScene_; }
    void setCurrentScene(int scene) { currentScene_ = scene; }
    // Roots of one scene, in order.
    std::vector<Node*> sceneRoots(int scene) const;

    TaskScheduler& tasks() { return tasks_; }
    TweenRunner& tweens() { return *tweens_; }

    // The canvas (logical screen) size in canvas units; 1080 x 1920 unless the backend says.
    Vec2 canvasSize() const { return canvasSize_; }
    void setCanvasSize(Vec2 size);

    // The frame phases, in the order the runtime calls them.
    void beginFrame(double now, std::uint64_t frame);
    void tick(); // beforeFirstTick, then tick, of the active components
    void runTasks() { tasks_.run(); }
    void advance(double dt); // animators, particles, audio players, then the tweens
    void endFrame();         // carries out the destructions of the frame
    std::size_t pendingDestructions() const { return destroyQueue_.size(); }

    // The backend redraws only when something it draws changed since it last looked.
    void markDirty() { dirty_ = true; }
    bool dirty() const { return dirty_; }
    bool takeDirty() {
        bool d = dirty_;
        dirty_ = false;
        return d;
    }

    std::size_t nodeCount() const { return liveNodes_; }

    // For the scene loader: a root built outside the world (no hooks run), then attached (its
    // activation runs) or dropped without any hook.
    Node& createDetachedRoot(const NodeDef& def, int scene);
    void attachRoot(Node& root);
    void dropDetached(Node& root);

private:
    friend class Node;
    friend class Component;
    Node& allocate(const NodeDef& def);
    void freeSubtree(Node& node);
    void applyActivation(Node& node, bool parentActive);
    void activateComponent(Component& c);
    void deactivateComponent(Component& c);
    void callDestroyed(Node& node);
    void destroyNow(Node& node);
    void unlink(Node& node);
    void setSceneOfSubtree(Node& node, int scene);
    void collectActive(Node& node);
    bool parentActive(const Node& node) const {
        return node.parent_ ? node.parent_->activeInHierarchy_ : !node.detached_;
    }

    struct Slot {
        std::unique_ptr<Node> node;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<Node*> roots_;
    std::vector<NodeHandle> destroyQueue_;
    std::vector<Component*> tickList_;
    std::vector<Component*> advancing_;
    std::vector<Component*> advanceList_;
    TaskScheduler tasks_;
    std::unique_ptr<TweenRunner> tweens_;
    std::uint64_t serial_;
    std::size_t liveNodes_ = 0;
    int currentScene_ = kMainScene;
    Vec2 canvasSize_{1080.0f, 1920.0f};
    bool dirty_ = true;
    bool tearingDown_ = false;
};

} // namespace tavik
