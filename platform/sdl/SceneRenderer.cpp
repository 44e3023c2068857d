/*
 * Paints one frame of the model with SDL calls. draw() keeps the letterbox in box_, decides at
 * which scale the caches make pictures and texts, clears the target, and then walks the draw list,
 * handing each component to the drawing method for its kind. Those methods work out rectangles in
 * canvas units (y upwards) and pass them to fill() and copy(), or to the text renderer, where box_
 * gives the place in pixels, so box_ has to be set before anything else is drawn. Clipping is
 * shared renderer state: a method that narrows it with clipTo() puts the whole canvas back before
 * it returns. Expanded dropdowns are noted during the walk and their lists painted after it.
 */
#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/DrawList.h"
#include "platform/Dropdown.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Label.h"
#include "platform/LayerRenderer.h"
#include "platform/Node.h"
#include "platform/ParticleEffect.h"
#include "platform/RichLabel.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "platform/sdl/DropdownList.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SdlTextureCache.h"
#include "platform/sdl/TextLayout.h"
#include "platform/sdl/TextRenderer.h"

namespace tavik {

namespace {
// Clamping comes before the conversion, so a colour above 1 stays at 255 and does not wrap round
// in the byte. For example 0.78 gives 198.9 and becomes 199, and 1.2 becomes 255.
Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}
// Multiplies channel by channel, alpha included, so a tint can darken and fade a graphic at once:
// an alpha of 0.8 under the disabled tint's 0.5 becomes 0.4.
Color times(Color a, Color b) {
    return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The look of a graphic on a button's node: darker while pressed, faded when not interactable.
Color buttonTint(const Node& node) {
    const Button* button = node.getComponent<Button>();
    if (!button) return Color{};
    // Tested before pressed(), so a button that is switched off while held down looks disabled,
    // not pressed.
    if (!button->interactable()) return SceneRenderer::kDisabledTint;
    if (button->pressed()) return SceneRenderer::kPressedTint;
    return Color{};
}

// A sprite's rectangle (origin bottom left) as SDL's source rectangle (origin top left), in the
// pixels of a texture decoded at `scale` times the picture's size.
SDL_Rect sourceRect(const Sprite& s, float scale, float fill = 1) {
    // The texture's height is needed to turn the y axis over. In a picture 100 high, a sprite at y
    // 10 with height 20 starts 100 - 10 - 20 = 70 rows from the top, which is row 140 in a texture
    // decoded at scale 2.
    float texH = s.texture ? static_cast<float>(s.texture->height) : 0;
    // `fill` shortens the width alone, so a partly filled picture is cut at the right and not
    // squeezed. Width and height stay at least one pixel, because rounding a thin sprite at a
    // small scale could leave nothing to copy.
    SDL_Rect r{static_cast<int>(std::lround(s.rect.x * scale)),
               static_cast<int>(std::lround((texH - s.rect.y - s.rect.height) * scale)),
               std::max(1, static_cast<int>(std::lround(s.rect.width * fill * scale))),
               std::max(1, static_cast<int>(std::lround(s.rect.height * scale)))};
    return r;
}

// Returns the first `codePoints` characters of a UTF-8 text without cutting one in half. A count
// of zero gives an empty string, and a count past the end gives the whole text.
std::string prefixOf(const std::string& s, int codePoints) {
    std::size_t i = 0;
    for (int n = 0; i < s.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character, so the others are what is counted. For
        // "aéb" and a count of 2 the loop passes a, then both bytes of é, and stops at b,
        // returning three bytes.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (n == codePoints) break;
            ++n;
        }
    }
    return s.substr(0, i);
}

const Color kBoxColor{0.98f, 0.98f, 0.98f, 1};
const Color kBorderColor{0.55f, 0.55f, 0.55f, 1};
const Color kCaptionColor{0.15f, 0.15f, 0.15f, 1};
const Color kChosenRowColor{0.82f, 0.88f, 0.95f, 1};
} // namespace

// The four objects are borrowed, not owned, and have to outlive this one.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, SdlTextureCache& textures, TextRenderer& text,
                             FontLibrary& fonts)
    : renderer_(renderer), textures_(&textures), text_(&text), fonts_(&fonts) {}

// Sets the clip to a canvas rectangle, or to the whole canvas for null. Each call replaces the
// clip before it; there is no stack of clips to return to.
void SceneRenderer::clipTo(const RectF* r) {
    RectF px = r ? box_.toPixels(*r) : box_.viewport;
    if (r) {
        // Never outside the canvas.
        float x0 = std::max(px.x, box_.viewport.x), y0 = std::max(px.y, box_.viewport.y);
        float x1 = std::min(px.x + px.width, box_.viewport.x + box_.viewport.width);
        float y1 = std::min(px.y + px.height, box_.viewport.y + box_.viewport.height);
        // A rectangle wholly outside the canvas has its right edge left of its left one after the
        // cut; the zero keeps its size from going negative.
        px = RectF{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    SDL_Rect clip{static_cast<int>(std::floor(px.x)), static_cast<int>(std::floor(px.y)),
                  static_cast<int>(std::ceil(px.width)), static_cast<int>(std::ceil(px.height))};
    SDL_RenderSetClipRect(renderer_, &clip);
}

void SceneRenderer::fill(const RectF& r, Color c) {
    // Fully transparent fills end here and are not counted as draw calls.
    if (c.a <= 0) return;
    RectF px = box_.toPixels(r);
    SDL_FRect dst{px.x, px.y, px.width, px.height};
    // The blend mode belongs to the renderer, not to the call, so it is set for every fill;
    // without it a translucent colour would replace what lies under it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
    SDL_RenderFillRectF(renderer_, &dst);
    ++drawCalls_;
}

// The four bars lie inside the rectangle, so a border never makes a graphic larger. They overlap
// in the corners, where a translucent colour would look denser than along the sides.
void SceneRenderer::outline(const RectF& r, Color c, float t) {
    fill(RectF{r.x, r.y, r.width, t}, c);
    fill(RectF{r.x, r.y + r.height - t, r.width, t}, c);
    fill(RectF{r.x, r.y, t, r.height}, c);
    fill(RectF{r.x + r.width - t, r.y, t, r.height}, c);
}

void SceneRenderer::copy(SDL_Texture* texture, const SDL_Rect* source, const RectF& r, Color c, float angle,
                         Vec2 pivot) {
    if (!texture || c.a <= 0 || r.width <= 0 || r.height <= 0) return;
    RectF px = box_.toPixels(r);
    SDL_FRect dst{px.x, px.y, px.width, px.height};
    // Colour and alpha are kept by the texture, and the cache hands the same texture to several
    // graphics. Setting both on every copy keeps one graphic's tint from showing on the next.
    SDL_SetTextureColorMod(texture, channel(c.r), channel(c.g), channel(c.b));
    SDL_SetTextureAlphaMod(texture, channel(c.a));
    // An opaque picture drawn upright at full alpha covers what is under it anyway, so it is
    // copied without the cost of blending.
    bool solid = SdlTextureCache::opaque(texture) && c.a >= 1 && angle == 0;
    SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (angle != 0) {
        // The pivot is given as a share of the rectangle from its bottom left, while SDL wants
        // pixels from its top left. For a rectangle of 100 by 40 pixels, pivot (0.5, 0) gives (50,
        // 40), the middle of the lower edge.
        SDL_FPoint centre{pivot.x * px.width, (1 - pivot.y) * px.height};
        SDL_RenderCopyExF(renderer_, texture, source, &dst, angle, &centre, SDL_FLIP_NONE);
    } else {
        SDL_RenderCopyF(renderer_, texture, source, &dst);
    }
    ++drawCalls_;
}

void SceneRenderer::draw(World& world, const Letterbox& box, bool caretVisible) {
    box_ = box;
    drawCalls_ = 0;
    if (prescale_) {
        // While the window is being resized the size changes many times a second: pictures are
        // made again at the new size only once it has held for a moment.
        Uint64 now = SDL_GetTicks64();
        // Each new size restarts the wait, so a window being dragged keeps drawing with the
        // pictures it has, stretched to fit.
        if (std::fabs(box.scale - settlingScale_) > 1e-4f) {
            settlingScale_ = box.scale;
            settlingSince_ = now;
        }
        // appliedScale_ starts at -1, so the first frame takes its scale at once and does not wait
        // to settle.
        bool first = appliedScale_ < 0;
        // With 1.0 applied and the window dragged to 1.5, this stays true until 1.5 has held for
        // kSettleMs; dragging back to 1.0 ends it at once, since nothing needs making again.
        settling_ =
            !first && std::fabs(box.scale - appliedScale_) > 1e-4f && now - settlingSince_ < kSettleMs;
        if (!settling_) {
            textures_->setPrescale(box.scale);
            text_->setPrescale(box.scale);
            appliedScale_ = box.scale;
        }
    }
    // Cleared for every frame, so once no field has the focus caretRect() stops reporting the old
    // place.
    caret_.reset();
    text_->beginFrame();
    textures_->beginFrame();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_); // the bars
    if (box.scale <= 0) return;
    clipTo(nullptr);
    const Camera* camera = Camera::main();
    Color background = camera ? camera->background() : Color{0, 0, 0, 1};
    // fill() blends, so a camera background with a lower alpha would let the black of the bars
    // shine through the canvas.
    background.a = 1;
    fill(RectF{0, 0, box.canvas.x, box.canvas.y}, background);

    // Lists wait here until the walk is over, because graphics that come later in the draw list
    // would otherwise cover them.
    std::vector<const Dropdown*> open;
    for (const DrawItem& item : collectDrawList(world)) {
        Component* c = item.component;
        // Stage items need the main camera to find their place and are skipped without one.
        // Particles are the exception: they can fall back on the node's canvas rectangle.
        if (!item.ui) {
            if (auto* p = dynamic_cast<ParticleEffect*>(c))
                drawParticles(*p, camera, false);
            else if (!camera)
                continue;
            else if (auto* l = dynamic_cast<LayerRenderer*>(c))
                drawLayer(*l, *camera);
            else if (auto* s = dynamic_cast<SpriteRenderer*>(c))
                drawSpriteRenderer(*s, *camera);
            continue;
        }
        if (auto* image = dynamic_cast<Image*>(c))
            drawImage(*image);
        else if (auto* label = dynamic_cast<Label*>(c))
            drawLabel(*label);
        else if (auto* rich = dynamic_cast<RichLabel*>(c))
            drawRichLabel(*rich);
        else if (auto* field = dynamic_cast<InputField*>(c))
            drawInputField(*field, caretVisible);
        else if (auto* dropdown = dynamic_cast<Dropdown*>(c)) {
            drawDropdown(*dropdown);
            if (dropdown->expanded()) open.push_back(dropdown);
        } else if (auto* p = dynamic_cast<ParticleEffect*>(c))
            drawParticles(*p, camera, true);
    }
    for (const Dropdown* d : open)
        drawDropdownList(*d);
    text_->endFrame();
    textures_->endFrame();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneRenderer::drawImage(const Image& image) {
    const Node& node = image.node();
    RectF r = node.canvasRect();
    Color c = times(image.color(), buttonTint(node));
    float fillAmount = image.filled() ? image.fillAmount() : 1.0f;
    // A fully transparent image (a tap area's) still takes taps but costs no blending pass.
    if (fillAmount <= 0 || c.a <= 0) return;
    // The filled part grows from the left edge, and sourceRect() takes the same share of the
    // picture: at 0.25 an image 200 wide shows the left quarter of its sprite in 50 units,
    // undistorted.
    RectF shown{r.x, r.y, r.width * fillAmount, r.height};
    const Sprite* sprite = image.sprite().get();
    float scale = 1;
    SDL_Texture* texture = sprite && sprite->texture ? textures_->get(*sprite->texture, &scale) : nullptr;
    if (!sprite) {
        fill(shown, c); // an image without a sprite is a plain coloured rectangle
        return;
    }
    // A sprite whose texture cannot be had draws nothing, unlike an image with no sprite at all,
    // so a missing picture does not turn into a solid block.
    if (!texture) return;
    SDL_Rect src = sourceRect(*sprite, scale, fillAmount);
    // SDL turns clockwise for positive angles; the minus sign makes a positive rotation of the
    // node turn the other way.
    copy(texture, &src, shown, c, -node.rect().rotation.z, node.rect().pivot);
}

void SceneRenderer::drawLabel(const Label& label) {
    if (label.color().a <= 0) return;
    TextBlock block{label.text(),
                    {TextRun{label.text(), false}},
                    label.style(),
                    label.alignment(),
                    label.verticalAlignment()};
    text_->draw(&label, 0, block, label.node().canvasRect(), times(label.color(), buttonTint(label.node())),
                box_);
}

void SceneRenderer::drawRichLabel(const RichLabel& label) {
    TextBlock block{label.text(), label.runs(), label.style(), label.alignment(), label.verticalAlignment()};
    Color c = times(label.color(), buttonTint(label.node()));
    // The material's colour is multiplied on top of the label's own and the button's tint, and its
    // outline is copied into the block. Without a material the block keeps its default outline.
    if (const Material* m = label.fontMaterial().get()) {
        c = times(c, m->color);
        block.outlineWidth = m->outlineWidth;
        block.outlineColor = m->outlineColor;
    }
    text_->draw(&label, 0, block, label.node().canvasRect(), c, box_);
}

void SceneRenderer::drawInputField(const InputField& field, bool caretVisible) {
    RectF r = field.node().canvasRect();
    TextStyle style{field.font(), field.fontSize(), 1, false};
    std::filesystem::path file = field.font() ? field.font()->file : std::filesystem::path();
    const std::string& text = field.text();
    // The caret counts characters, while the string is cut by bytes, so the text is split through
    // prefixOf() and the rest taken from that prefix's byte length.
    std::string before = prefixOf(text, field.caret());
    std::string after = text.substr(before.size());
    const std::string& composing = field.compositionText();
    // The input method's unfinished text is shown at the caret but is not part of field.text(); it
    // exists only in this string.
    std::string shown = before + composing + after;
    // The limit of a quarter leaves at least half of a narrow field for text: at font size 40 the
    // padding is 12, but in a field 20 wide it is 5.
    float pad = std::min(field.fontSize() * 0.3f, r.width / 4);
    float caretX = TextLayout::advance(*fonts_, file, before + composing, style);
    float room = r.width - 2 * pad;
    // With room for 200 and the caret at 260 the text moves left by 60, which puts the caret
    // exactly at the right end of the room.
    float shift = caretX > room ? caretX - room : 0; // keep the caret in view
    clipTo(&r);
    // The rectangle is widened by as much as it is moved, so its right edge stays where it was
    // while the clip hides the part pushed out on the left.
    RectF textRect{r.x + pad - shift, r.y, std::max(room + shift, 1.0f), r.height};
    float lineH = field.fontSize() * 1.2f;
    float midY = r.y + r.height / 2;
    if (field.allSelected()) // select-all: the whole text on a light band, replaced by what is typed next
        fill(RectF{textRect.x, midY - lineH / 2, caretX, lineH}, Color{0.55f, 0.75f, 0.95f, 0.6f});
    TextBlock block{shown, {TextRun{shown, false}}, style, TextAlign::Left, TextVAlign::Middle};
    RectF placed = text_->draw(&field, 0, block, textRect, field.textColor(), box_);
    if (!composing.empty()) {
        // The input method's text, not yet typed, is underlined where it will go.
        float x0 = TextLayout::advance(*fonts_, file, before, style);
        float thickness = std::max(2.0f, field.fontSize() * 0.06f);
        // Where no text was placed the height is zero, and the line is set from the bottom of a
        // line centred in the field.
        float y = (placed.height > 0 ? placed.y : midY - lineH / 2) + thickness;
        fill(RectF{textRect.x + x0, y, caretX - x0, thickness}, field.textColor());
    }
    if (field.focused()) {
        RectF caret{textRect.x + caretX, midY - lineH / 2, std::max(2.0f, field.fontSize() * 0.06f), lineH};
        // Recorded even in the dark half of the blink, so the input method's window keeps its
        // place.
        caret_ = caret;
        if (caretVisible) fill(caret, field.textColor());
    }
    clipTo(nullptr);
}

void SceneRenderer::drawDropdown(const Dropdown& d) {
    RectF r = d.node().canvasRect();
    float border = std::max(2.0f, r.height * 0.03f);
    // An Image on the same node is an item of its own in the draw list and serves as the box, so
    // the plain box is drawn only without one.
    if (!d.node().getComponent<Image>()) {
        fill(r, times(kBoxColor, buttonTint(d.node())));
        outline(r, kBorderColor, border);
    }
    float pad = r.height * 0.25f;
    float arrow = r.height * 0.3f;
    if (!d.options().empty()) {
        // The value is used as an index unchecked, so the dropdown has to keep it within its
        // options while it has any.
        const std::string& caption = d.options()[static_cast<std::size_t>(d.value())];
        TextBlock block{caption,
                        {TextRun{caption, false}},
                        TextStyle{d.font(), d.fontSize(), 1, false},
                        TextAlign::Left,
                        TextVAlign::Middle};
        RectF textRect{r.x + pad, r.y, std::max(1.0f, r.width - 2 * pad - arrow), r.height};
        clipTo(&r);
        text_->draw(&d, 0, block, textRect,
                    d.interactable() ? kCaptionColor : times(kCaptionColor, kDisabledTint), box_);
        clipTo(nullptr);
    }
    // The arrow: a small triangle at the right, pointing down.
    Vec2 a = box_.toPixels(Vec2{r.x + r.width - pad - arrow, r.y + r.height / 2 + arrow / 3});
    // SDL_RenderGeometry takes pixels, so each corner goes through the letterbox first. In a
    // dropdown 60 high the triangle is 18 wide and 12 high, 15 in from the right edge.
    Vec2 b = box_.toPixels(Vec2{r.x + r.width - pad, r.y + r.height / 2 + arrow / 3});
    Vec2 c = box_.toPixels(Vec2{r.x + r.width - pad - arrow / 2, r.y + r.height / 2 - arrow / 3});
    SDL_Color ink{channel(kCaptionColor.r), channel(kCaptionColor.g), channel(kCaptionColor.b), 255};
    SDL_Vertex v[3] = {{{a.x, a.y}, ink, {0, 0}}, {{b.x, b.y}, ink, {0, 0}}, {{c.x, c.y}, ink, {0, 0}}};
    SDL_RenderGeometry(renderer_, nullptr, v, 3, nullptr, 0);
    ++drawCalls_;
}

void SceneRenderer::drawDropdownList(const Dropdown& d) {
    RectF list = DropdownList::listRect(d);
    // Taken from the closed dropdown's height and not the list's, so the border is as thick as the
    // box's however many options there are.
    float border = std::max(2.0f, d.node().canvasRect().height * 0.03f);
    fill(list, kBoxColor);
    for (int i = 0; i < static_cast<int>(d.options().size()); ++i) {
        RectF row = DropdownList::optionRect(d, i);
        if (i == d.value()) fill(row, kChosenRowColor);
        const std::string& option = d.options()[static_cast<std::size_t>(i)];
        float pad = row.height * 0.25f;
        TextBlock block{option,
                        {TextRun{option, false}},
                        TextStyle{d.font(), d.fontSize(), 1, false},
                        TextAlign::Left,
                        TextVAlign::Middle};
        clipTo(&row);
        // The number tells the texts of one owner apart: the caption is drawn as 0, so the rows
        // start at 1.
        text_->draw(&d, 1 + i, block,
                    RectF{row.x + pad, row.y, std::max(1.0f, row.width - 2 * pad), row.height}, kCaptionColor,
                    box_);
        clipTo(nullptr);
    }
    // Drawn after the rows, or the chosen row's colour would cover the border at its sides.
    outline(list, kBorderColor, border);
}

void SceneRenderer::drawStageSprite(const Sprite* sprite, SDL_Texture* texture, float scale, Vec3 centre,
                                    Vec2 size, Color c, const Camera& camera) {
    Vec2 lo = camera.worldToScreen(Vec3{centre.x - size.x / 2, centre.y - size.y / 2, centre.z});
    Vec2 hi = camera.worldToScreen(Vec3{centre.x + size.x / 2, centre.y + size.y / 2, centre.z});
    // The two corners are sorted here, so a negative scale still gives a rectangle of positive
    // size, which copy() requires.
    RectF r{std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y)};
    if (!texture) {
        fill(r, c);
        return;
    }
    // A layer passes no sprite, and a null source makes SDL copy the whole texture.
    SDL_Rect src = sprite ? sourceRect(*sprite, scale) : SDL_Rect{};
    copy(texture, sprite ? &src : nullptr, r, c);
}

void SceneRenderer::drawLayer(const LayerRenderer& layer, const Camera& camera) {
    const Texture* tex = layer.mainPicture().get();
    if (!tex || layer.pixelsPerUnit() <= 0 || layer.materialColor().a <= 0) return;
    float scale = 1;
    SDL_Texture* texture = textures_->get(*tex, &scale);
    if (!texture) return;
    Vec3 s = layer.node().rect().scale;
    // The size comes from the picture's own pixels, not from the decoded texture's, so a prescaled
    // texture does not change it. A picture 1000 wide at 100 pixels per unit and scale 2 covers 20
    // world units.
    Vec2 size{static_cast<float>(tex->width) / layer.pixelsPerUnit() * s.x,
              static_cast<float>(tex->height) / layer.pixelsPerUnit() * s.y};
    drawStageSprite(nullptr, texture, scale, layer.node().worldPosition(), size, layer.materialColor(),
                    camera);
}

void SceneRenderer::drawSpriteRenderer(const SpriteRenderer& renderer, const Camera& camera) {
    const Sprite* sprite = renderer.sprite().get();
    if (!sprite || !sprite->texture || renderer.pixelsPerUnit() <= 0) return;
    float scale = 1;
    SDL_Texture* texture = textures_->get(*sprite->texture, &scale);
    if (!texture) return;
    Vec3 s = renderer.node().rect().scale;
    Vec2 size{sprite->rect.width / renderer.pixelsPerUnit() * s.x,
              sprite->rect.height / renderer.pixelsPerUnit() * s.y};
    drawStageSprite(sprite, texture, scale, renderer.node().worldPosition(), size, renderer.color(), camera);
}

void SceneRenderer::drawParticles(const ParticleEffect& effect, const Camera* camera, bool ui) {
    if (effect.particles().empty()) return;
    const Sprite* sprite = effect.sprite().get();
    float scale = 1;
    SDL_Texture* texture = sprite && sprite->texture ? textures_->get(*sprite->texture, &scale) : nullptr;
    SDL_Rect src = sprite ? sourceRect(*sprite, scale) : SDL_Rect{};
    // Canvas units per world unit: the camera's, or a hundred without one.
    Vec2 canvas = effect.world().canvasSize();
    // The orthographic size is half the height the camera sees: a canvas 1920 high at size 5 gives
    // 192 canvas units per world unit.
    float unit = camera ? canvas.y / (2 * camera->orthographicSize()) : 100.0f;
    Vec3 origin = effect.node().worldPosition();
    RectF home = effect.node().canvasRect();
    float side = effect.size() * unit;
    for (const Particle& p : effect.particles()) {
        Vec2 at;
        if (ui || !camera) {
            // Under a canvas the particles fly from the node's rectangle, at the stage's scale.
            at = Vec2{home.x + home.width / 2 + (p.position.x - origin.x) * unit,
                      home.y + home.height / 2 + (p.position.y - origin.y) * unit};
        } else {
            at = camera->worldToScreen(p.position);
        }
        Color c = effect.color();
        // Replaces the effect's own alpha and is not multiplied with it, so particleAlpha()
        // decides alone how far a particle has faded.
        c.a = effect.particleAlpha(p);
        RectF r{at.x - side / 2, at.y - side / 2, side, side};
        // Without a sprite a particle is a plain square; with a sprite whose texture cannot be had
        // it is left out.
        if (texture)
            copy(texture, &src, r, c);
        else if (!sprite)
            fill(r, c);
    }
}

} // namespace tavik
