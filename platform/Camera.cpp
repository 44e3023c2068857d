/*
 * Picks the camera in use and converts between canvas points and world positions. Both conversions
 * use the node's position as the centre and the same half extents, so each undoes the other; a
 * change to one needs the same change in the other.
 */
#include "platform/Camera.h"

#include <vector>

#include "platform/Services.h"
#include "platform/World.h"

namespace tavik {

Camera* Camera::main() {
    World* world = services().world;
    if (!world) return nullptr;
    std::vector<Camera*> cameras;
    for (Node* root : world->roots())
        root->getComponentsInChildren(cameras);
    Camera* first = nullptr;
    for (Camera* c : cameras) {
        if (!c->isActive()) continue;
        if (c->main_) return c;
        if (!first) first = c;
    }
    return first;
}

void Camera::setOrthographicSize(float size) {
    if (size > 0) {
        size_ = size;
        markDirty();
    }
}

float Camera::aspect() const {
    if (aspect_ > 0) return aspect_;
    Vec2 canvas = world().canvasSize();
    return canvas.x / canvas.y;
}

void Camera::setAspect(float aspect) {
    aspect_ = aspect > 0 ? aspect : 0;
    markDirty();
}

Vec3 Camera::screenToWorld(Vec2 p) const {
    Vec2 canvas = world().canvasSize();
    Vec3 c = node().worldPosition();
    float halfH = size_, halfW = size_ * aspect();
    // On a 1080 x 1920 canvas with size 9.6, halfW is 5.4; p.x = 810 gives 0.5, which is 2.7 units
    // right of the centre. z is the camera's own.
    return Vec3{c.x + (p.x / canvas.x * 2 - 1) * halfW, c.y + (p.y / canvas.y * 2 - 1) * halfH, c.z};
}

Vec2 Camera::worldToScreen(Vec3 w) const {
    Vec2 canvas = world().canvasSize();
    Vec3 c = node().worldPosition();
    float halfH = size_, halfW = size_ * aspect();
    return Vec2{((w.x - c.x) / halfW + 1) / 2 * canvas.x, ((w.y - c.y) / halfH + 1) / 2 * canvas.y};
}

} // namespace tavik
