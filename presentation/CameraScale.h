#pragma once
// Keeps the portrait stage's full 9:16 width in view on a screen narrower than 9:16 by showing
// more height; a wider screen keeps the height of defaultSize.
#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"

namespace tavik {

class Camera;

class CameraScale : public Component {
public:
    static void describe(TypeBuilder<CameraScale>& t);
    void SetSize();

    CompRef<Camera> cam;
    float defaultSize = 9.6f;
    float defaultAspect = 0.5625f;

protected:
    void created() override { SetSize(); }
    void tick() override; // the camera's aspect follows the screen: a change sets the size again

private:
    float lastAspect_ = 0;
};

} // namespace tavik
