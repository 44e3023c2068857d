#pragma once
// A UI picture: a sprite tinted by a colour, filling the node's rect; with `filled` on, only
// the fill amount (0..1, left to right) of it shows, as the stat bars use.
#include "platform/ComponentRegistry.h"
#include "platform/Graphic.h"

namespace tavik {

class Image : public Graphic {
public:
    static void describe(TypeBuilder<Image>& t) {
        t.field("sprite", &Image::sprite_).field("color", &Image::color_).field("filled", &Image::filled_);
        t.field("fillAmount", &Image::fillAmount_).field("raycastTarget", &Image::raycastTarget_);
    }
    const SpritePtr& sprite() const { return sprite_; }
    void setSprite(SpritePtr sprite);
    void setPicture(const SpritePtr& sprite) override { setSprite(sprite); }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount); // clamped to 0..1
    bool filled() const { return filled_; }
    bool raycastTarget() const { return raycastTarget_; }
    // False: presses go through the picture to what lies below.
    void setRaycastTarget(bool target) { raycastTarget_ = target; }

private:
    SpritePtr sprite_;
    float fillAmount_ = 1;
    bool filled_ = false;
    bool raycastTarget_ = true;
};

} // namespace tavik
