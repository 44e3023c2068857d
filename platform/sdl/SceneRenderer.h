#pragma once
// Draws the model's drawing list (DrawList.h) on an SDL renderer: the stage through the main
// camera (layer renderers with their material colour, sprite renderers, particles), then the
// canvases (images with sprite, tint and fill, labels, rich labels, input fields with caret and
// IME composition, dropdowns), inside the letterbox; open dropdown lists go on top of all.
// Buttons tint the graphics of their own node when pressed or not interactable.
#include <SDL.h>

#include <optional>

#include "platform/Geometry.h"
#include "platform/sdl/Letterbox.h"

namespace tavik {

class World;
class FontLibrary;
class SdlTextureCache;
class TextRenderer;
class Image;
class Label;
class RichLabel;
class InputField;
class Dropdown;
class LayerRenderer;
class SpriteRenderer;
class ParticleEffect;
class Camera;
struct Sprite;

class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, SdlTextureCache& textures, TextRenderer& text, FontLibrary& fonts);

    // Pictures and texts made at the size they are drawn (for the software renderer, where
    // scaling at every draw costs most of the frame).
    void setPrescale(bool on) { prescale_ = on; }
    // True while a new window size waits to settle before pictures are made at it: the
    // caller draws again soon.
    bool settling() const { return settling_; }
    static constexpr Uint64 kSettleMs = 250;

    // Draws a whole frame into the renderer's target (not presented).
    void draw(World& world, const Letterbox& box, bool caretVisible);
    // The caret of the focused input field in the last frame (canvas units), for the IME.
    std::optional<RectF> caretRect() const { return caret_; }
    int drawCalls() const { return drawCalls_; }

    // Tints used for buttons, multiplied into the graphics on a button's node.
    static constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};
    static constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

private:
    void drawImage(const Image& image);
    void drawLabel(const Label& label);
    void drawRichLabel(const RichLabel& label);
    void drawInputField(const InputField& field, bool caretVisible);
    void drawDropdown(const Dropdown& dropdown);
    void drawDropdownList(const Dropdown& dropdown);
    void drawLayer(const LayerRenderer& layer, const Camera& camera);
    void drawSpriteRenderer(const SpriteRenderer& sprite, const Camera& camera);
    void drawParticles(const ParticleEffect& effect, const Camera* camera, bool ui);
    void drawStageSprite(const Sprite* sprite, SDL_Texture* texture, float scale, Vec3 centre, Vec2 worldSize,
                         Color color, const Camera& camera);

    void fill(const RectF& canvasRect, Color color);
    void outline(const RectF& canvasRect, Color color, float thickness);
    void copy(SDL_Texture* texture, const SDL_Rect* source, const RectF& canvasRect, Color color,
              float angle = 0, Vec2 pivot = {0.5f, 0.5f});
    void clipTo(const RectF* canvasRect);

    SDL_Renderer* renderer_;
    SdlTextureCache* textures_;
    TextRenderer* text_;
    FontLibrary* fonts_;
    Letterbox box_;
    std::optional<RectF> caret_;
    int drawCalls_ = 0;
    bool prescale_ = false;
    bool settling_ = false;
    float appliedScale_ = -1, settlingScale_ = -1;
    Uint64 settlingSince_ = 0;
};

} // namespace tavik
