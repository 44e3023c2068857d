/*
 * Moves, finds and places nodes of the scene tree and adds components to them. A change of parent,
 * rect, active flag or components is stored first and then reported through World::markDirty;
 * where it can switch components on or off, applyActivation or activateComponent follows.
 * canvasRect and worldPosition are worked out from the parents on each call, so no stored result
 * goes stale when a parent moves.
 */
#include "platform/Node.h"

#include "platform/Canvas.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace tavik {

void Node::setName(std::string name) {
    if (name.empty() || name.find('/') != std::string::npos) {
        log::warning("refused node name \"", name, "\" (empty or with '/')");
        return;
    }
    name_ = std::move(name);
}

void Node::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->markDirty();
    world_->applyActivation(*this, world_->parentActive(*this));
}

bool Node::setParent(Node* parent, int index) {
    // Without this check the node could become its own ancestor, and the loops that climb parent_,
    // such as the one in path(), would never end.
    for (Node* p = parent; p; p = p->parent_)
        if (p == this) {
            log::error("refused to move node \"", path(), "\" below itself");
            return false;
        }
    if (parent && &parent->world() != world_) return false;
    if (detached_) { // a root under construction is simply placed
        detached_ = false;
    } else {
        world_->unlink(*this);
    }
    auto& list = parent ? parent->children_ : world_->roots_;
    // Checked after unlink, so the size is that of the list at insertion. In a list of 3, both -1
    // and 7 become 3, the end.
    if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
    list.insert(list.begin() + index, this);
    parent_ = parent;
    // A node made a root keeps the scene it had.
    if (parent) world_->setSceneOfSubtree(*this, parent->scene_);
    world_->markDirty();
    world_->applyActivation(*this, world_->parentActive(*this));
    return true;
}

void World::setSceneOfSubtree(Node& node, int scene) {
    node.scene_ = scene;
    for (Node* child : node.children_)
        setSceneOfSubtree(*child, scene);
}

int Node::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == this) return static_cast<int>(i);
    return -1;
}

Node* Node::find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        const Node* next = nullptr;
        // The first match in child order wins; children awaiting destruction are passed over, so a
        // replacement with the same name is found.
        for (Node* child : node->children_)
            if (!child->destroyPending_ && child->name_ == segment) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        node = next;
        // "A/" leaves an empty rest and so finds the same node as "A".
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Node*>(node);
}

Node* Node::findDescendant(std::string_view name) const {
    if (name_ == name) return const_cast<Node*>(this);
    for (Node* child : children_)
        if (Node* n = child->findDescendant(name)) return n;
    return nullptr;
}

std::string Node::path() const {
    std::string out = name_;
    for (const Node* p = parent_; p; p = p->parent_)
        out = p->name_ + "/" + out;
    return out;
}

void Node::rectChanged() {
    world_->markDirty();
}
void Node::setRect(const RectTransform& rect) {
    rect_ = rect;
    rectChanged();
}
void Node::setPosition(Vec3 position) {
    if (rect_.position == position) return;
    rect_.position = position;
    rectChanged();
}
void Node::setAnchoredPosition(Vec2 position) {
    if (rect_.position.x == position.x && rect_.position.y == position.y) return;
    rect_.position.x = position.x;
    rect_.position.y = position.y;
    rectChanged();
}
void Node::setSizeDelta(Vec2 size) {
    if (rect_.sizeDelta == size) return;
    rect_.sizeDelta = size;
    rectChanged();
}
void Node::setAnchors(Vec2 min, Vec2 max) {
    rect_.anchorMin = min;
    rect_.anchorMax = max;
    rectChanged();
}
void Node::setPivot(Vec2 pivot) {
    rect_.pivot = pivot;
    rectChanged();
}
void Node::setScale(Vec3 scale) {
    if (rect_.scale == scale) return;
    rect_.scale = scale;
    rectChanged();
}
void Node::setRotation(Vec3 eulerDegrees) {
    if (rect_.rotation == eulerDegrees) return;
    rect_.rotation = eulerDegrees;
    rectChanged();
}

RectF Node::canvasRect() const {
    Vec2 canvas = world_->canvasSize();
    // The recursion ends at a Canvas or a root, which takes the full canvas size whatever its own
    // rect says.
    if (getComponent<Canvas>() || !parent_) return RectF{0, 0, canvas.x, canvas.y};
    RectF p = parent_->canvasRect();
    const RectTransform& r = rect_;
    float w = (r.anchorMax.x - r.anchorMin.x) * p.width + r.sizeDelta.x;
    float h = (r.anchorMax.y - r.anchorMin.y) * p.height + r.sizeDelta.y;
    float refX = p.x + lerp(r.anchorMin.x, r.anchorMax.x, r.pivot.x) * p.width;
    float refY = p.y + lerp(r.anchorMin.y, r.anchorMax.y, r.pivot.y) * p.height;
    float pivotX = refX + r.position.x;
    float pivotY = refY + r.position.y;
    // Scaled after the pivot point is fixed, so the rect grows or shrinks around it. In a parent
    // 800 wide at x 0, with anchors 0 and 1, position 0, sizeDelta -100 and pivot 0.5, w is 700
    // and pivotX 400; scale 0.5 then gives a width of 350 from x 225.
    w *= r.scale.x;
    h *= r.scale.y;
    return RectF{pivotX - w * r.pivot.x, pivotY - h * r.pivot.y, w, h};
}

Vec3 Node::worldPosition() const {
    Vec3 pos = rect_.position;
    for (const Node* p = parent_; p; p = p->parent_) {
        // Each parent's scale applies before its position: x 2 under a parent at 1 with scale 3
        // gives 2 * 3 + 1 = 7.
        pos = Vec3{pos.x * p->rect_.scale.x + p->rect_.position.x,
                   pos.y * p->rect_.scale.y + p->rect_.position.y,
                   pos.z * p->rect_.scale.z + p->rect_.position.z};
    }
    return pos;
}

void Node::destroy() {
    world_->destroy(*this);
}

void Node::markSurvive() {
    // The whole tree moves, so parents and siblings survive too; a later setParent under a node of
    // another scene ends that for the moved subtree.
    Node* root = this;
    while (root->parent_)
        root = root->parent_;
    world_->setSceneOfSubtree(*root, World::kSurvivorScene);
}

bool Node::survives() const {
    return scene_ == World::kSurvivorScene;
}

void Node::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.node_ = this;
    if (!c.type_) c.type_ = findComponentType(typeid(c));
    components_.push_back(std::move(component));
    world_->markDirty();
    // Comes last, once the component has its node and its place in the list, so that getComponent
    // already finds it. On an inactive node this step is skipped.
    if (activeInHierarchy_) world_->activateComponent(c);
}

} // namespace tavik
