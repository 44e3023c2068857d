/*
 * Sets a picture's sprite and fill, marking it dirty only on a difference.
 */
#include "platform/Image.h"

#include <algorithm>

namespace tavik {

void Image::setSprite(SpritePtr sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    markDirty();
}

void Image::setFillAmount(float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    // Compared after clamping: 1.5 on a full bar changes nothing.
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    markDirty();
}

} // namespace tavik
