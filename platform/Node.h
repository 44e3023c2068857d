#pragma once
// A node of the scene tree: a name, an own and an in-hierarchy active flag, a parent, ordered
// children, a rect and components. Nodes are created and freed by their World; a raw Node* is
// good for the current frame only: keep a NodeHandle across frames.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/NodeHandle.h"
#include "platform/RectTransform.h"

namespace tavik {

class World;

class Node {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    World& world() const { return *world_; }
    NodeHandle handle() const { return handle_; }
    const std::string& name() const { return name_; }
    void setName(std::string name);
    int scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Node* parent() const { return parent_; }
    const std::vector<Node*>& children() const { return children_; }
    // Moves this node under parent (null: a root), at index (-1: last). Refused (logged) when
    // parent is this node or below it.
    bool setParent(Node* parent, int index = -1);
    int siblingIndex() const;
    // "A/B/C" below this node; none when a segment is missing. An empty path is this node.
    Node* find(std::string_view path) const;
    // The first node named `name` in this subtree (depth first), this node included.
    Node* findDescendant(std::string_view name) const;
    // "Root/A/B" from the root down to this node.
    std::string path() const;

    const RectTransform& rect() const { return rect_; }
    void setRect(const RectTransform& rect);
    void setPosition(Vec3 position);
    void setAnchoredPosition(Vec2 position);
    void setSizeDelta(Vec2 size);
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 pivot);
    void setScale(Vec3 scale);
    void setRotation(Vec3 eulerDegrees);
    // The node's rectangle in canvas coordinates (from the anchors up to the enclosing canvas).
    RectF canvasRect() const;
    // The stage position: local positions summed up the parents, scaled by the parents' scale.
    Vec3 worldPosition() const;

    // Destruction is marked now and carried out at the end of the frame.
    void destroy();
    bool destroyPending() const { return destroyPending_; }
    // Survive scene changes (the node's root moves to the survivors' scene).
    void markSurvive();
    bool survives() const;

    template <typename T, typename... Args> T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    // A component made elsewhere (the scene loader makes them through the registry).
    Component& addComponent(std::unique_ptr<Component> component, const ComponentType* type = nullptr) {
        Component& ref = *component;
        ref.type_ = type;
        attach(std::move(component));
        return ref;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <typename T> T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    // This node first, then its parents.
    template <typename T> T* getComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (T* t = n->getComponent<T>()) return t;
        return nullptr;
    }
    // This node first, then its children depth first.
    template <typename T> T* getComponentInChildren() const {
        if (T* t = getComponent<T>()) return t;
        for (Node* child : children_)
            if (T* t = child->getComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <typename T> void getComponentsInChildren(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (Node* child : children_)
            child->getComponentsInChildren(out);
    }

private:
    friend class World;
    Node(World& world, NodeHandle handle) : world_(&world), handle_(handle) {}
    void attach(std::unique_ptr<Component> component);
    void rectChanged();

    World* world_;
    NodeHandle handle_;
    std::string name_;
    int scene_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool detached_ = false; // a root being built by the scene loader: not yet in the world
    bool destroyPending_ = false;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform rect_;
};

template <typename T> T* Component::getComponent() const {
    return node_->getComponent<T>();
}
template <typename T> T* Component::getComponentInParent() const {
    return node_->getComponentInParent<T>();
}
template <typename T> T* Component::getComponentInChildren() const {
    return node_->getComponentInChildren<T>();
}

} // namespace tavik
