#pragma once
// The stage camera: orthographic, centred on its node's stage position, showing
// 2 x orthographicSize world units of height and aspect times that of width. The aspect is the
// canvas's width over height unless set. Canvas points map to the world through it.
#include "platform/ComponentRegistry.h"

namespace tavik {

class Camera : public Component {
public:
    static void describe(TypeBuilder<Camera>& t) {
        t.field("orthographicSize", &Camera::size_).field("main", &Camera::main_);
        t.field("background", &Camera::background_);
    }
    // The first active camera marked main (or else the first active camera) of the current world.
    static Camera* main();

    float orthographicSize() const { return size_; }
    void setOrthographicSize(float size);
    float aspect() const;
    void setAspect(float aspect); // 0: follow the canvas
    bool isMain() const { return main_; }
    Color background() const { return background_; }
    Vec3 screenToWorld(Vec2 canvasPoint) const;
    Vec2 worldToScreen(Vec3 worldPoint) const;

private:
    float size_ = 9.6f;
    float aspect_ = 0;
    bool main_ = true;
    Color background_{0, 0, 0, 1};
};

} // namespace tavik
