/*
 * Finds the point a key should tap: among active shortcuts that handle the key, the target with
 * the highest order wins. A button offers the centre of its rect, a tap area its node's position
 * seen through the main camera; with no usable target the result is empty.
 */
#include "platform/KeyShortcut.h"

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Node.h"
#include "platform/TapArea.h"
#include "platform/World.h"

namespace tavik {

bool KeyShortcut::handles(std::string_view key) const {
    for (const std::string& k : keys_)
        if (k == key) return true;
    return false;
}

std::optional<Vec2> KeyShortcut::tapPoint(World& world, std::string_view key) {
    std::vector<KeyShortcut*> shortcuts;
    for (Node* root : world.roots())
        if (root->activeInHierarchy() && !root->destroyPending()) root->getComponentsInChildren(shortcuts);
    std::optional<Vec2> best;
    int bestOrder = 0;
    for (KeyShortcut* s : shortcuts) {
        if (!s->isActive() || !s->handles(key)) continue;
        Node& node = s->node();
        std::optional<Vec2> point;
        int order = 0;
        // A button that cannot be clicked falls through to a tap area on the same node.
        if (Button* button = node.getComponent<Button>(); button && button->canClick()) {
            RectF r = node.canvasRect();
            point = Vec2{r.x + r.width / 2, r.y + r.height / 2};
            Canvas* canvas = node.getComponentInParent<Canvas>();
            order = canvas ? canvas->sortOrder() : 0;
        } else if (TapArea* area = node.getComponent<TapArea>(); area && area->isActive()) {
            Camera* camera = Camera::main();
            // The node's own position must lie inside the area, or a tap there would miss it.
            if (!camera || !area->contains(node.worldPosition())) continue;
            point = camera->worldToScreen(node.worldPosition());
            order = INT32_MIN; // the stage lies under every canvas
        }
        // Later in hierarchy order wins a tie: it is drawn over the earlier one.
        if (point && (!best || order >= bestOrder)) {
            // Buttons of orders 0, 5 and 5 leave the third as best.
            best = point;
            bestOrder = order;
        }
    }
    return best;
}

} // namespace tavik
