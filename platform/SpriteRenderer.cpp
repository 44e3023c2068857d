/*
 * Changes the shown sprite, marking the graphic dirty only when the pointer differs.
 */
#include "platform/SpriteRenderer.h"

namespace tavik {

void SpriteRenderer::setSprite(SpritePtr sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    markDirty();
}

} // namespace tavik
