/*
 * Changes a layer's picture and its tint, where the one material property "_Color" maps to the
 * graphic's colour.
 */
#include "platform/LayerRenderer.h"

#include "platform/Log.h"

namespace tavik {

void LayerRenderer::setMainPicture(TexturePtr picture) {
    if (picture == picture_) return;
    picture_ = std::move(picture);
    markDirty();
}

// An unknown property is logged and still answered with the tint; setMaterialColor drops such a
// write.
Color LayerRenderer::materialColor(std::string_view property) const {
    if (property != "_Color") log::warning("a layer material has no colour \"", property, "\"");
    return color_;
}

void LayerRenderer::setMaterialColor(std::string_view property, Color color) {
    if (property != "_Color") {
        log::warning("a layer material has no colour \"", property, "\"");
        return;
    }
    setColor(color);
}

} // namespace tavik
