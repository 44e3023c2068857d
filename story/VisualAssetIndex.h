#pragma once
// The in-memory indexes of the two picture lists, filled once per process by the loading
// screen: background and character keys (lower case) to their five layer names, and character
// keys to five textures loaded at parse time. The texture type is the runtime's handle; the
// loader callback turns a resource path ("IMG/CHARA/MITA") into one (a default-constructed
// handle is no texture), so this folder does not depend on the node runtime.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"
#include "story/AssetList.h"
#include "story/StoryText.h"
#include "story/VisualAssetReader.h"

namespace tavik {

template <typename Texture> class VisualAssetIndex {
public:
    using Textures = std::array<Texture, AssetList::LAYER_COUNT>;
    using TextureLoader = std::function<Texture(const std::string& resourcePath)>;

    static constexpr std::string_view BACKGROUND_LIST_PATH = "TXT/BG_LIST";
    static constexpr std::string_view CHARACTER_LIST_PATH = "TXT/CHARA_LIST";

    std::map<std::string, AssetList, std::less<>> dictionary_Background;
    std::map<std::string, AssetList, std::less<>> dictionary_Character;
    std::map<std::string, Textures, std::less<>> dictionary_CharacterTexture;

    // Adds every row of the background list. Problems are logged as content errors; false
    // when the text is no list at all (nothing is added then).
    bool StateLoading_ParseBackgroundList(std::string_view www) {
        auto entries = parseEntries(www, BACKGROUND_LIST_PATH);
        if (!entries) return false;
        for (auto& entry : *entries)
            dictionary_Background.emplace(std::move(entry.key), std::move(entry.layers));
        return true;
    }

    // Adds every row of the character list with its five textures "IMG/CHARA/" + the layer's
    // picture name in upper case; an empty name loads nothing and leaves the texture empty.
    bool StateLoading_ParseCharacterList(std::string_view www, const TextureLoader& loadTexture) {
        auto entries = parseEntries(www, CHARACTER_LIST_PATH);
        if (!entries) return false;
        for (auto& entry : *entries) {
            Textures textures{};
            for (int i = 0; i < AssetList::LAYER_COUNT; ++i) {
                const std::string& name = entry.layers.asset[i];
                if (!name.empty() && loadTexture) textures[i] = loadTexture(characterLayerPath(name));
            }
            dictionary_CharacterTexture.emplace(entry.key, std::move(textures));
            dictionary_Character.emplace(std::move(entry.key), std::move(entry.layers));
        }
        return true;
    }

    static std::string characterLayerPath(std::string_view name) {
        return "IMG/CHARA/" + storytext::toUpperAscii(name);
    }
    static std::string backgroundLayerPath(std::string_view name) {
        return "IMG/BG/" + storytext::toUpperAscii(name);
    }

    const AssetList* findBackground(std::string_view id) const {
        auto it = dictionary_Background.find(storytext::toLowerAscii(id));
        return it == dictionary_Background.end() ? nullptr : &it->second;
    }
    const AssetList* findCharacter(std::string_view id) const {
        auto it = dictionary_Character.find(storytext::toLowerAscii(id));
        return it == dictionary_Character.end() ? nullptr : &it->second;
    }

private:
    static std::optional<std::vector<VisualAssetReader::Entry>> parseEntries(std::string_view www,
                                                                             std::string_view path) {
        ContentProblems problems;
        auto list = VisualAssetReader::parse(www, path, &problems);
        std::optional<std::vector<VisualAssetReader::Entry>> entries;
        if (list) entries = list->entries(path, &problems);
        for (const auto& p : problems)
            log::contentError(p.path, p.row, p.message);
        return entries;
    }
};

} // namespace tavik
