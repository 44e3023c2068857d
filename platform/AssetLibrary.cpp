/*
 * Loads assets on first request and keeps each success in a map for its kind, keyed by the
 * requested path. Requests nest: a sprite named inside an atlas asks for the atlas, which asks for
 * its texture, and each level caches its own result. A failed load is not stored, so the next
 * request for that path searches the files and logs again. Entries stay until releaseUnused finds
 * that the map holds the last pointer.
 */
#include "platform/AssetLibrary.h"

#include "platform/AssetPath.h"
#include "platform/AssetTexts.h"
#include "platform/Log.h"
#include "platform/MediaHeaders.h"

namespace tavik {

namespace {
// Null can stand for "not cached" because the loaders store only non-null pointers. The maps
// compare with std::less<>, so a string_view is looked up without building a string.
template <typename Map> auto cached(Map& map, std::string_view path) -> typename Map::mapped_type {
    auto it = map.find(path);
    return it == map.end() ? nullptr : it->second;
}
void missing(const char* kind, std::string_view path) {
    if (isSafeAssetPath(path))
        log::error("missing ", kind, " \"", path, "\"");
    else
        log::error("refused ", kind, " path \"", path, "\"");
}
// "IMG/CHARA/MITA" gives "MITA"; a path without a slash comes back whole.
std::string lastSegment(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
} // namespace

TexturePtr AssetLibrary::texture(std::string_view path) {
    if (auto t = cached(textures_, path)) return t;
    auto file = loader_->find(path, {".png"});
    if (!file) {
        missing("picture", path);
        return nullptr;
    }
    // The dimensions are needed now, before any decoding: whole-picture sprites take their
    // rectangle from them and atlas entries are checked against them.
    auto size = readPngSize(*file);
    if (!size) {
        log::error("picture \"", path, "\" is not a PNG file");
        return nullptr;
    }
    if (auto problem = pictureSizeProblem(*size); !problem.empty()) {
        // Refused before any backend decodes it: shown as a missing picture, with its reason.
        log::contentError(std::string(path) + ".png", 0, problem);
        return nullptr;
    }
    auto t = std::make_shared<Texture>(Texture{std::string(path), *file, size->width, size->height, nullptr});
    textures_.emplace(std::string(path), t);
    return t;
}

SpritePtr AssetLibrary::sprite(std::string_view path) {
    if (auto s = cached(sprites_, path)) return s;
    SpritePtr sprite;
    // The first '#' splits the path: "A#b" asks atlas "A" for sprite "b", and a further '#' would
    // belong to the sprite name.
    if (auto hash = path.find('#'); hash != std::string_view::npos) {
        auto atlasPtr = atlas(path.substr(0, hash));
        if (!atlasPtr) return nullptr;
        sprite = atlasPtr->sprite(path.substr(hash + 1));
        if (!sprite) {
            log::error("sprite atlas \"", path.substr(0, hash), "\" has no sprite \"", path.substr(hash + 1),
                       "\"");
            return nullptr;
        }
    } else {
        auto tex = texture(path);
        if (!tex) return nullptr;
        sprite = std::make_shared<Sprite>(
            Sprite{lastSegment(path), tex, RectF{0, 0, float(tex->width), float(tex->height)}});
    }
    // For an atlas entry this is a second pointer to the atlas's own sprite object, not a copy,
    // which matters to the sweeps in releaseUnused.
    sprites_.emplace(std::string(path), sprite);
    return sprite;
}

SpriteAtlasPtr AssetLibrary::atlas(std::string_view path) {
    if (auto a = cached(atlases_, path)) return a;
    // The texture comes first because its width and height bound the rectangles. It stays cached
    // even if the description then fails.
    auto tex = texture(path);
    if (!tex) return nullptr;
    // This lookup supplies the full file name for the error message below; the text itself is read
    // through loadText.
    auto file = loader_->find(path, {".atlas.json"});
    if (!file) {
        missing("sprite atlas description", std::string(path) + ".atlas.json");
        return nullptr;
    }
    std::string text;
    {
        std::string rel = std::string(path) + ".atlas";
        auto t = loader_->loadText(rel); // finds PATH.atlas.json
        if (!t) return nullptr;
        text = *t;
    }
    std::string error;
    auto rects = readSpriteAtlasRects(text, tex->width, tex->height, &error);
    if (!rects) {
        log::contentError(file->string(), 0, error);
        return nullptr;
    }
    auto atlasValue = std::make_shared<SpriteAtlas>();
    atlasValue->path = std::string(path);
    atlasValue->texture = tex;
    // Each sprite holds the texture itself, so one still in use keeps its picture after the atlas
    // entry is released.
    for (const auto& [name, rect] : *rects)
        atlasValue->sprites.emplace(name, std::make_shared<Sprite>(Sprite{name, tex, rect}));
    atlases_.emplace(std::string(path), atlasValue);
    return atlasValue;
}

AudioClipPtr AssetLibrary::audioClip(std::string_view path) {
    if (auto c = cached(clips_, path)) return c;
    std::optional<SoundInfo> info;
    std::filesystem::path found;
    // Ogg wins when both files exist. An Ogg file that cannot be read is reported as an error,
    // without trying the WAV.
    if (auto ogg = loader_->find(path, {".ogg"})) {
        info = readOggInfo(*ogg);
        found = *ogg;
    } else if (auto wav = loader_->find(path, {".wav"})) {
        info = readWavInfo(*wav);
        found = *wav;
    } else {
        missing("sound", path);
        return nullptr;
    }
    if (!info) {
        log::error("sound \"", path, "\" is not a WAV or Ogg file");
        return nullptr;
    }
    auto clip =
        std::make_shared<AudioClip>(AudioClip{std::string(path), lastSegment(path), found, info->length,
                                              info->sampleRate, info->channels, nullptr});
    clips_.emplace(std::string(path), clip);
    return clip;
}

FontPtr AssetLibrary::font(std::string_view path) {
    if (auto f = cached(fonts_, path)) return f;
    auto file = loader_->find(path, {".ttf", ".otf"});
    if (!file) {
        missing("font", path);
        return nullptr;
    }
    auto f = std::make_shared<Font>(Font{std::string(path), *file, nullptr});
    fonts_.emplace(std::string(path), f);
    return f;
}

MaterialPtr AssetLibrary::material(std::string_view path) {
    if (auto m = cached(materials_, path)) return m;
    // Checked separately so that an absent file gets its own message; a failed loadText below
    // returns null with no further message from here.
    if (!loader_->find(path, {".json"})) {
        missing("font material", path);
        return nullptr;
    }
    auto text = loader_->loadText(path);
    if (!text) return nullptr;
    std::string error;
    auto read = readFontMaterial(*text, &error);
    if (!read) {
        log::contentError(std::string(path) + ".json", 0, error);
        return nullptr;
    }
    auto m = std::make_shared<Material>(std::move(*read));
    m->path = std::string(path);
    materials_.emplace(std::string(path), m);
    return m;
}

std::size_t AssetLibrary::releaseUnused() {
    // Sprites and atlases hold textures: release them first so their textures follow.
    std::size_t released = 0;
    auto sweep = [&](auto& map) {
        for (auto it = map.begin(); it != map.end();) {
            // A count of 1 means only this map holds the asset. The count is dependable only while
            // no other thread copies or drops these pointers.
            if (it->second.use_count() == 1) {
                it = map.erase(it);
                ++released;
            } else {
                ++it;
            }
        }
    };
    sweep(sprites_);
    sweep(atlases_);
    // Traced for an otherwise unused "A#b": the first sweep sees a count of 2 (this map and the
    // atlas), the atlas sweep lowers it to 1, and this one erases it, which frees the texture for
    // the next sweep.
    sweep(sprites_); // atlas entries cached by "PATH#name" drop once their atlas went
    sweep(textures_);
    sweep(clips_);
    sweep(fonts_);
    sweep(materials_);
    return released;
}

// Counts map entries, so a single first request for "A#b" adds three: the sprite, its atlas and
// the texture.
std::size_t AssetLibrary::cachedCount() const {
    return textures_.size() + sprites_.size() + atlases_.size() + clips_.size() + fonts_.size() +
           materials_.size();
}

} // namespace tavik
