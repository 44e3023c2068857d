#pragma once
// A sprite on the stage, like a layer renderer but showing a sprite (a part of a texture).
#include "platform/ComponentRegistry.h"
#include "platform/Graphic.h"

namespace tavik {

class SpriteRenderer : public Graphic {
public:
    static void describe(TypeBuilder<SpriteRenderer>& t) {
        t.field("sprite", &SpriteRenderer::sprite_).field("color", &SpriteRenderer::color_);
        t.field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit_, 0.01f, 100000.0f); // 0 would divide by zero
    }
    const SpritePtr& sprite() const { return sprite_; }
    void setSprite(SpritePtr sprite);
    void setPicture(const SpritePtr& sprite) override { setSprite(sprite); }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

private:
    SpritePtr sprite_;
    float pixelsPerUnit_ = 100;
};

} // namespace tavik
