/*
 * Gathers the active drawable components in two passes: the first walks the roots and sets
 * canvases aside, the second walks those canvases by sort order and marks their items as ui. The
 * list holds raw component pointers, so it is valid only while those components live.
 */
#include "platform/DrawList.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/Dropdown.h"
#include "platform/Graphic.h"
#include "platform/InputField.h"
#include "platform/World.h"

namespace tavik {

namespace {
bool drawable(Component& c) {
    return dynamic_cast<Graphic*>(&c) || dynamic_cast<InputField*>(&c) || dynamic_cast<Dropdown*>(&c);
}

void walk(Node& node, bool ui, std::vector<DrawItem>& out, std::vector<Node*>* canvases) {
    if (!node.activeInHierarchy() || node.destroyPending()) return;
    // In the second pass `canvases` is null, so a nested canvas is walked in place and its own
    // sort order has no effect.
    if (!ui && canvases && node.getComponent<Canvas>()) {
        canvases->push_back(&node);
        return;
    }
    for (auto& c : node.components())
        if (c->isActive() && drawable(*c)) out.push_back(DrawItem{c.get(), ui});
    for (Node* child : node.children())
        walk(*child, ui, out, canvases);
}
} // namespace

std::vector<DrawItem> collectDrawList(World& world) {
    std::vector<DrawItem> out;
    std::vector<Node*> canvases;
    for (Node* root : world.roots())
        walk(*root, false, out, &canvases);
    // Stable, so canvases of equal order keep hierarchy order.
    std::stable_sort(canvases.begin(), canvases.end(), [](Node* a, Node* b) {
        return a->getComponent<Canvas>()->sortOrder() < b->getComponent<Canvas>()->sortOrder();
    });
    for (Node* canvas : canvases)
        walk(*canvas, true, out, nullptr);
    return out;
}

} // namespace tavik
