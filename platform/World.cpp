/*
 * Stores nodes in generation-checked slots and drives their components through activation, ticking
 * and destruction. Nodes come in through createNode, or are built detached and attached later;
 * both ways end in applyActivation, the recursive walk that calls the component hooks. destroy
 * only queues a handle, and endFrame later deactivates, notifies, unlinks and frees the subtree.
 * Hooks can change the tree, so the walks that call them go over copies or by index and check
 * flags again after a call.
 */
#include "platform/World.h"

#include <algorithm>
#include <atomic>

#include "platform/Canvas.h"
#include "platform/Log.h"
#include "platform/TweenRunner.h"

namespace tavik {

namespace {
// Starts at 1, so no World gets serial 0; atomic, so Worlds made on different threads still get
// different numbers.
std::atomic<std::uint64_t> nextSerial{1};

std::string checkedName(std::string name) {
    if (name.empty()) {
        log::warning("a node was created without a name; it is called \"Node\"");
        return "Node";
    }
    if (name.find('/') != std::string::npos) {
        log::warning("node name \"", name, "\" has a '/', which paths cannot name; replaced by '_'");
        std::replace(name.begin(), name.end(), '/', '_');
    }
    return name;
}

RectTransform checkedRect(const RectTransform& rect, const std::string& name) {
    RectTransform r = rect;
    bool ok = isFinite(r.position) && isFinite(r.anchorMin) && isFinite(r.anchorMax) &&
              isFinite(r.sizeDelta) && isFinite(r.pivot) && isFinite(r.scale) && isFinite(r.rotation);
    if (!ok) {
        log::warning("node \"", name, "\" was defined with a number that is not finite; its rect is reset");
        r = RectTransform{};
    }
    return r;
}
} // namespace

World::World() : tweens_(std::make_unique<TweenRunner>(*this)), serial_(nextSerial++) {
    slots_.push_back(Slot{}); // index 0 is the null handle
}

World::~World() {
    // Hooks run as for any destruction, so that listeners unsubscribe; children first.
    tearingDown_ = true;
    std::vector<Node*> roots = roots_;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        destroy(**it);
    // destroy has only queued the roots; their hooks run here, while slots_ still resolves
    // handles.
    endFrame();
    for (auto& slot : slots_)
        slot.node.reset(); // detached roots never attached
}

Node& World::allocate(const NodeDef& def) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(Slot{});
    }
    Slot& slot = slots_[index];
    slot.node.reset(new Node(*this, NodeHandle{index, slot.generation}));
    Node& node = *slot.node;
    node.name_ = checkedName(def.name);
    node.rect_ = checkedRect(def.rect, node.name_);
    node.activeSelf_ = def.active;
    ++liveNodes_;
    markDirty();
    return node;
}

Node& World::createNode(const NodeDef& def) {
    Node* parent = get(def.parent);
    if (!def.parent.isNull() && !parent)
        log::warning("node \"", def.name, "\" was given a stale parent; it is made a root");
    Node& node = allocate(def);
    if (parent) {
        node.scene_ = parent->scene_;
        node.parent_ = parent;
        parent->children_.push_back(&node);
    } else {
        node.scene_ = def.scene >= 0 ? def.scene : currentScene_;
        roots_.push_back(&node);
    }
    applyActivation(node, parentActive(node));
    return node;
}

Node& World::createDetachedRoot(const NodeDef& def, int scene) {
    NodeDef d = def;
    d.parent = {};
    Node& node = allocate(d);
    node.scene_ = scene;
    node.detached_ = true;
    return node;
}

void World::attachRoot(Node& root) {
    if (!root.detached_ || root.parent_) return;
    // Cleared before the activation, which treats a detached node as inactive.
    root.detached_ = false;
    roots_.push_back(&root);
    applyActivation(root, true);
}

void World::dropDetached(Node& root) {
    if (!root.detached_) return;
    freeSubtree(root);
}

Node* World::get(NodeHandle handle) const {
    if (handle.index == 0 || handle.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[handle.index];
    // A node freed from slot 5 at generation 1 leaves it at 2, so an old handle {5, 1} gives null
    // even when the slot holds a new node.
    if (!slot.node || slot.generation != handle.generation) return nullptr;
    return slot.node.get();
}

void World::destroy(Node& node) {
    if (node.destroyPending_) return;
    node.destroyPending_ = true;
    destroyQueue_.push_back(node.handle_);
}

Node* World::find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (Node* root : roots_) {
        // For "A/B/C" the root must be named A and gets "B/C" to search; if it has no such path, a
        // later root named A is tried.
        if (root->destroyPending_ || root->name_ != first) continue;
        if (slash == std::string_view::npos) return root;
        if (Node* n = root->find(path.substr(slash + 1))) return n;
    }
    return nullptr;
}

namespace {
Node* findNamed(Node& node, std::string_view name, bool includeInactive) {
    // An inactive node ends the search of its branch, as nothing below it can be active.
    if (node.destroyPending() || (!includeInactive && !node.activeInHierarchy())) return nullptr;
    if (node.name() == name) return &node;
    for (Node* child : node.children())
        if (Node* n = findNamed(*child, name, includeInactive)) return n;
    return nullptr;
}
} // namespace

Node* World::findByName(std::string_view name, bool includeInactive) const {
    for (Node* root : roots_)
        if (Node* n = findNamed(*root, name, includeInactive)) return n;
    return nullptr;
}

std::vector<Node*> World::sceneRoots(int scene) const {
    std::vector<Node*> out;
    for (Node* root : roots_)
        if (root->scene_ == scene && !root->destroyPending_) out.push_back(root);
    return out;
}

void World::setCanvasSize(Vec2 size) {
    if (size.x > 0 && size.y > 0 && !(size == canvasSize_)) {
        canvasSize_ = size;
        markDirty();
    }
}

// ---- lifecycle -----------------------------------------------------------------------------

void World::applyActivation(Node& node, bool parentIsActive) {
    // During teardown a node marked for destruction cannot become active again, whatever a hook
    // switches.
    bool now =
        parentIsActive && node.activeSelf_ && !node.detached_ && !(node.destroyPending_ && tearingDown_);
    if (now == node.activeInHierarchy_) return;
    markDirty();
    // Set before the hooks, so that a nested call for the same state returns above.
    node.activeInHierarchy_ = now;
    if (now) {
        // careful: hooks may add components or children, or switch nodes below off again
        for (std::size_t i = 0; i < node.components_.size() && node.activeInHierarchy_; ++i)
            activateComponent(*node.components_[i]);
        // Copied because hooks may change children_; the parent_ test skips a child moved away
        // meanwhile.
        std::vector<Node*> children = node.children_;
        for (Node* child : children)
            if (child->parent_ == &node) applyActivation(*child, node.activeInHierarchy_);
    } else {
        std::vector<Node*> children = node.children_;
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->parent_ == &node) applyActivation(**it, false);
        for (std::size_t i = node.components_.size(); i-- > 0;)
            deactivateComponent(*node.components_[i]);
    }
}

void World::activateComponent(Component& c) {
    if (c.destroyed_ || !c.node_->activeInHierarchy_) return;
    if (!c.created_) {
        c.created_ = true;
        c.created();
    }
    // created() may have disabled, destroyed or already activated the component, or switched its
    // node off, so everything is tested again.
    if (c.enabled_ && !c.active_ && c.node_->activeInHierarchy_ && !c.destroyed_) {
        // The state comes before the hook, so that an activated() which switches the component off
        // finds it active and registered, and can undo both.
        c.active_ = true;
        if (c.advances_) advancing_.push_back(&c);
        c.activated();
    }
}

void World::deactivateComponent(Component& c) {
    if (!c.active_) return;
    c.active_ = false;
    // hasTasks_ stays set here, so tasks that the hook below starts are still stopped in
    // callDestroyed or freeSubtree.
    if (c.hasTasks_) tasks_.stopOwnedBy(&c);
    if (c.advances_) std::erase(advancing_, &c);
    c.deactivated();
}

void World::callDestroyed(Node& node) {
    std::vector<Node*> children = node.children_;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        callDestroyed(**it);
    for (std::size_t i = node.components_.size(); i-- > 0;) {
        Component& c = *node.components_[i];
        if (c.destroyed_) continue;
        c.destroyed_ = true;
        if (c.hasTasks_) tasks_.stopOwnedBy(&c);
        // A component whose node was never active was not created, and gets no destroyed() either.
        if (c.created_) c.destroyed();
    }
}

void World::unlink(Node& node) {
    if (node.parent_) {
        std::erase(node.parent_->children_, &node);
        node.parent_ = nullptr;
    } else {
        std::erase(roots_, &node);
    }
}

void World::freeSubtree(Node& node) {
    std::vector<Node*> children = node.children_;
    for (Node* child : children)
        freeSubtree(*child);
    // Covers dropped detached trees, which skip callDestroyed, and tasks started by a destroyed()
    // hook.
    for (auto& c : node.components_)
        if (c->hasTasks_) tasks_.stopOwnedBy(c.get());
    Slot& slot = slots_[node.handle_.index];
    // Raised before the node's destructor runs, so handles to it are already stale then.
    ++slot.generation;
    free_.push_back(node.handle_.index);
    --liveNodes_;
    slot.node.reset();
}

void World::destroyNow(Node& node) {
    // Deactivate as if switched off, so that `deactivated` precedes `destroyed`.
    if (node.activeInHierarchy_) {
        bool self = node.activeSelf_;
        // applyActivation derives the state from this flag, so it is switched off for the walk and
        // put back before the destroyed() hooks.
        node.activeSelf_ = false;
        applyActivation(node, parentActive(node));
        node.activeSelf_ = self;
    }
    callDestroyed(node);
    unlink(node);
    freeSubtree(node);
    markDirty();
}

void World::endFrame() {
    // Destroyed hooks may destroy more nodes: go on until the queue is empty.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        Node* node = get(destroyQueue_[i]);
        if (!node) continue; // already gone with a parent
        destroyNow(*node);
    }
    destroyQueue_.clear();
}

// ---- frame ---------------------------------------------------------------------------------

void World::beginFrame(double now, std::uint64_t frame) {
    tasks_.setClock(now, frame);
}

void World::collectActive(Node& node) {
    if (!node.activeInHierarchy_ || node.destroyPending_) return;
    for (auto& c : node.components_)
        if (c->active_) tickList_.push_back(c.get());
    for (Node* child : node.children_)
        collectActive(*child);
}

// Two passes over one list, so that the beforeFirstTick calls of the frame come before its first
// tick.
void World::tick() {
    tickList_.clear();
    for (Node* root : roots_)
        collectActive(*root);
    // A list of pointers is safe for the frame: components are freed only in endFrame.
    for (std::size_t i = 0; i < tickList_.size(); ++i) {
        Component& c = *tickList_[i];
        if (c.active_ && !c.started_ && !c.node_->destroyPending_) {
            c.started_ = true;
            c.beforeFirstTick();
        }
    }
    for (std::size_t i = 0; i < tickList_.size(); ++i) {
        Component& c = *tickList_[i];
        // started_ can still be false: one beforeFirstTick may switch a component off before its
        // turn and a later one switch it on again. If still active, it starts next frame.
        if (c.active_ && c.started_ && !c.node_->destroyPending_) c.tick();
    }
}

void World::advance(double dt) {
    // Copied, since an advance that activates or deactivates components changes advancing_.
    advanceList_.assign(advancing_.begin(), advancing_.end());
    for (Component* c : advanceList_)
        if (c->active_ && !c->node_->destroyPending_) c->advance(dt);
    // Last, so that a tween's alpha overrides one set by a component's advance in the same frame.
    tweens_->advance(dt);
}

} // namespace tavik
