#pragma once
// The base of everything drawn with a colour: images, labels, layer renderers, sprite renderers.
// Animation tracks and tweens change colour and alpha through it.
#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/Sprite.h"

namespace tavik {

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color color);
    float alpha() const { return color_.a; }
    void setAlpha(float alpha);
    // The picture an animation's sprite track sets; a graphic without one ignores it.
    virtual void setPicture(const SpritePtr& /*sprite*/) {}

protected:
    Color color_{};
};

} // namespace tavik
