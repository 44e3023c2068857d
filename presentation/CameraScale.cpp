/*
 * Sets the camera's orthographic size from its aspect, at creation and again whenever tick sees an
 * aspect other than the last one used.
 */
#include "presentation/CameraScale.h"

#include "platform/Camera.h"

namespace tavik {

void CameraScale::describe(TypeBuilder<CameraScale>& t) {
    t.field("cam", &CameraScale::cam)
        .field("defaultSize", &CameraScale::defaultSize)
        .field("defaultAspect", &CameraScale::defaultAspect);
}

void CameraScale::SetSize() {
    Camera* camera = cam.get();
    if (!camera) return;
    const float aspect = camera->aspect();
    lastAspect_ = aspect;
    // With the defaults, an aspect of 0.45 gives 9.6 * 0.5625 / 0.45 = 12, and 12 * 0.45 is the
    // same 5.4 half-width as at 9:16. The test for > 0 also guards the division.
    if (aspect > 0 && aspect < defaultAspect)
        camera->setOrthographicSize(defaultSize * defaultAspect / aspect);
    else
        camera->setOrthographicSize(defaultSize);
}

void CameraScale::tick() {
    if (Camera* camera = cam.get(); camera && camera->aspect() != lastAspect_) SetSize();
}

} // namespace tavik
