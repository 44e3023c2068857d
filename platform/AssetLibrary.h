#pragma once
// Loads pictures, sprites, atlases, sounds, fonts and font materials by resource path through
// the ResourceLoader, and shares them: the same path gives the same asset while anything holds
// it. releaseUnused() drops the assets that only the library still holds. A missing or broken
// asset gives null and one error line naming the path; an unsafe path is refused.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "platform/AudioClip.h"
#include "platform/Font.h"
#include "platform/Material.h"
#include "platform/ResourceLoader.h"
#include "platform/Sprite.h"
#include "platform/SpriteAtlas.h"
#include "platform/Texture.h"

namespace tavik {

class AssetLibrary {
public:
    explicit AssetLibrary(const ResourceLoader& loader) : loader_(&loader) {}

    TexturePtr texture(std::string_view path);
    // "PATH" (the whole picture) or "PATH#name" (an entry of the atlas PATH).
    SpritePtr sprite(std::string_view path);
    SpriteAtlasPtr atlas(std::string_view path);
    AudioClipPtr audioClip(std::string_view path);
    FontPtr font(std::string_view path);
    MaterialPtr material(std::string_view path);

    std::size_t releaseUnused();
    std::size_t cachedCount() const;

private:
    template <typename T> using Cache = std::map<std::string, std::shared_ptr<const T>, std::less<>>;
    const ResourceLoader* loader_;
    Cache<Texture> textures_;
    Cache<Sprite> sprites_;
    Cache<SpriteAtlas> atlases_;
    Cache<AudioClip> clips_;
    Cache<Font> fonts_;
    Cache<Material> materials_;
};

} // namespace tavik
