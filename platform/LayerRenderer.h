#pragma once
// A stage layer: a main picture drawn at the node's stage position, its size the picture's
// pixels over pixelsPerUnit (times the node's scale), tinted by the material colour "_Color"
// (color() here), whose alpha is the layer's opacity.
#include "platform/ComponentRegistry.h"
#include "platform/Graphic.h"
#include "platform/Texture.h"

namespace tavik {

class LayerRenderer : public Graphic {
public:
    static void describe(TypeBuilder<LayerRenderer>& t) {
        t.field("picture", &LayerRenderer::picture_).field("color", &LayerRenderer::color_);
        t.field("pixelsPerUnit", &LayerRenderer::pixelsPerUnit_, 0.01f, 100000.0f); // 0 would divide by zero
    }
    const TexturePtr& mainPicture() const { return picture_; }
    void setMainPicture(TexturePtr picture);
    void setPicture(const SpritePtr& sprite) override { setMainPicture(sprite ? sprite->texture : nullptr); }
    // The material colour by property name: only "_Color" exists.
    Color materialColor(std::string_view property = "_Color") const;
    void setMaterialColor(std::string_view property, Color color);
    float pixelsPerUnit() const { return pixelsPerUnit_; }

private:
    TexturePtr picture_;
    float pixelsPerUnit_ = 100;
};

} // namespace tavik
