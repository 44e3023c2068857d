/*
 * Puts each story event on stage by loading pictures into layers and changing their alpha and
 * active flag. Alpha doubles as state: LoadCharacter and LoadFace leave new pictures at alpha 0,
 * and ShowCharacter fades in exactly the layers that have a picture at alpha 0. The steps
 * therefore depend on their order, with LoadFace reading the body's alpha after LoadCharacter has
 * set it. The game's lastCharacterName, flagTempToColor and cachedTrigger carry state from one
 * event to the next.
 */
#include "presentation/Stage.h"

#include <array>

#include "audio/SoundManager.h"
#include "core/GameController.h"
#include "platform/AssetLibrary.h"
#include "platform/FrameClock.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/RichLabel.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "presentation/InGameMenuController.h"
#include "record/Constants.h"
#include "services/mobileStoreSocialController.h"
#include "story/StoryText.h"

namespace tavik {

namespace {
// Null both for an index past the list and for a reference that no longer resolves, so a scene may
// list fewer layers.
LayerRenderer* layerAt(const std::vector<CompRef<LayerRenderer>>& layers, std::size_t i) {
    return i < layers.size() ? layers[i].get() : nullptr;
}

void setLayerActive(LayerRenderer& layer, bool active) {
    layer.node().setActive(active);
}

// The event's character, with the person of interest for "Gebetan", as a character key.
std::string characterKey(GameController& game, std::string character) {
    // Swapped before lowercasing, because the comparison with the constant is exact.
    if (character == Constants::PERSON_INTEREST_PARSE_NAME) character = game.SaveData()->GetPersonInterest();
    std::string key = storytext::toLowerAscii(character);
    if (game.SaveData()->CurrentSaveData.Language == "Korea")
        key = StoryEngine::getNameFromKorea(std::string_view(key));
    return key;
}

bool isChat(const SemesterItem& ev) {
    return ev.Background && *ev.Background == StoryEngine::CHAT_BACKGROUND;
}
} // namespace

void Stage::describe(TypeBuilder<Stage>& t) {
    t.field("_chara", &Stage::_chara).field("_charaTemp", &Stage::_charaTemp).field("_back", &Stage::_back);
    t.field("_back1Temp", &Stage::_back1Temp).field("_cgAnimator", &Stage::_cgAnimator);
}

// ---- layer helpers ----

void Stage::setToTransparent(LayerRenderer& layer) {
    // The picture stays on the layer; with alpha 0 it marks the layer as waiting for
    // ShowCharacter.
    Color c = layer.materialColor();
    c.a = 0;
    layer.setMaterialColor("_Color", c);
    setLayerActive(layer, false);
}

void Stage::setToFullColor(LayerRenderer& layer, TexturePtr texture) {
    Color c = layer.materialColor();
    c.a = 1;
    layer.setMaterialColor("_Color", c);
    setLayerActive(layer, true);
    layer.setMainPicture(std::move(texture));
}

void Stage::removeMeshRenderer(LayerRenderer& layer) {
    setToTransparent(layer);
    // Without a picture the layer is passed over by ShowCharacter, although its alpha is 0.
    layer.setMainPicture(nullptr);
}

void Stage::removeMeshRendererAll(const std::vector<CompRef<LayerRenderer>>& layers) {
    for (const auto& ref : layers)
        if (LayerRenderer* layer = ref.get()) removeMeshRenderer(*layer);
}

// Leaves alpha and pictures as they are, so a layer hidden here at alpha 1 is not one that
// ShowCharacter fades in again.
void Stage::hideCharater() {
    for (const auto* list : {&_chara, &_charaTemp})
        for (const auto& ref : *list)
            if (LayerRenderer* layer = ref.get()) setLayerActive(*layer, false);
}

// Alpha starts from 0 or 1 whatever the layer had, and moves by 2 x multiply a second. With
// multiply 4 at 1/60 s a frame, a step is about 0.133 and the eighth one passes the end. The layer
// is taken as a reference and not a pointer, so that it can be resolved again after every wait.
Task Stage::fade(CompRef<LayerRenderer> layer, int multiply, bool in, GameController* flagOwner) {
    ++fades_;
    if (flagOwner) flagOwner->flagTempToColor = false;
    LayerRenderer* l = layer.get();
    Color c = l ? l->materialColor() : Color{};
    float alpha = in ? 0.0f : 1.0f;
    const float rate = static_cast<float>(2 * multiply) * (in ? 1.0f : -1.0f);
    while (l && (in ? alpha < 1.0f : alpha > 0.0f)) {
        const FrameClock* clock = services().clock;
        // Without a clock a frame counts as 1/60 s, so the fade still ends.
        alpha += static_cast<float>(clock ? clock->deltaTime : 1.0 / 60.0) * rate;
        c.a = alpha;
        l->setMaterialColor("_Color", c);
        co_await waitFrame();
        l = layer.get(); // the layer may have gone with its scene while the task waited
    }
    if (l) {
        // The last step overshoots, so the exact end value is set here; ShowCharacter compares
        // alpha with exactly 0.
        c.a = in ? 1.0f : 0.0f;
        l->setMaterialColor("_Color", c);
        if (!in) {
            l->setMainPicture(nullptr);
            setLayerActive(*l, false);
        }
    }
    // Reached even when the layer has gone, otherwise ShowCharacter would stay blocked and the
    // fade count would never come down.
    if (flagOwner) flagOwner->flagTempToColor = true;
    --fades_;
}

Task Stage::tempToTransparent(CompRef<LayerRenderer> layer, int multiply) {
    return fade(layer, multiply, false, nullptr);
}

Task Stage::tempToColor(CompRef<LayerRenderer> layer, int multiply) {
    return fade(layer, multiply, true, nullptr);
}

Task Stage::tempToColorFlag(GameController& game, CompRef<LayerRenderer> layer, int multiply) {
    // The fade keeps the game's address until it ends, so the game must outlive the task.
    return fade(layer, multiply, true, &game);
}

// ---- the per-event steps ----

void Stage::StateGameplay_LoadBGM(GameController& game) {
    const auto& bgm = game.gameplay_activeEvent().BGM;
    // A missing and an empty music name both fall back to the default piece.
    const std::string name = bgm && !bgm->empty() ? *bgm : std::string(Constants::DEFAULT_BGM);
    SoundManager::PlayBackgroundMusic(name, true, true);
}

void Stage::StateGameplay_LoadCharacter(GameController& game) {
    const SemesterItem& ev = game.gameplay_activeEvent();
    if (!ev.Character || ev.Character->empty()) {
        removeMeshRendererAll(_chara);
        removeMeshRendererAll(_charaTemp);
        return;
    }
    const std::string key = characterKey(game, *ev.Character);
    const auto& lists = game.pictureLists;
    auto textures = lists.dictionary_CharacterTexture.find(key);
    if (lists.dictionary_Character.count(key) && textures != lists.dictionary_CharacterTexture.end() &&
        !isChat(ev)) {
        // The same character as in the last event keeps its layers as they are, so it stays
        // visible without a new fade. For a new one, texture i goes to layer i at alpha 0, and
        // textures beyond the layer list are ignored.
        if (key != game.lastCharacterName) {
            for (std::size_t i = 0; i < textures->second.size(); ++i)
                if (LayerRenderer* layer = layerAt(_chara, i)) {
                    layer->setMainPicture(textures->second[i]);
                    setToTransparent(*layer);
                }
        }
    } else {
        removeMeshRendererAll(_chara);
        removeMeshRendererAll(_charaTemp);
    }
    game.lastCharacterName = key;
}

void Stage::StateGameplay_LoadFace(GameController& game) {
    const SemesterItem& ev = game.gameplay_activeEvent();
    std::string character = ev.Character.value_or("");
    std::optional<std::string> face = ev.Face;
    if (character == Constants::PERSON_INTEREST_PARSE_NAME) {
        character = game.SaveData()->GetPersonInterest();
        // For the person of interest the event's own face counts only with these two names; others
        // get the default expression, even if the event has no face.
        if (character != "Sohib" && character != "Kanca")
            face = std::string(Constants::PERSON_INTEREST_DEFAULT_EXPRESSION);
    }
    // An event without a face leaves the face layer untouched.
    if (!face) return;
    std::string key = storytext::toLowerAscii(character);
    if (game.SaveData()->CurrentSaveData.Language == "Korea")
        key = StoryEngine::getNameFromKorea(std::string_view(key));
    if (!face->empty() && key == "sohib") face = std::string(); // that character has no face layer
    if (face->empty() || isChat(ev)) return;
    AssetLibrary* assets = services().assets;
    // Key "lena" with face "smile" gives "IMG/CHARA/LENA_SMILE".
    const std::string path =
        "IMG/CHARA/" + storytext::toUpperAscii(key) + "_" + storytext::toUpperAscii(*face);
    TexturePtr picture = assets ? assets->texture(path) : nullptr;
    LayerRenderer* body = layerAt(_chara, 0);
    LayerRenderer* faceLayer = layerAt(_chara, 1);
    if (!faceLayer) return;
    if (body && body->materialColor().a != 0) {
        setToFullColor(*faceLayer, picture); // a new face on a character already on stage shows at once
    } else {
        // The body is still hidden, so the face waits at alpha 0 and fades in together with it.
        faceLayer->setMainPicture(picture);
        setToTransparent(*faceLayer);
    }
}

void Stage::StateGameplay_LoadBackground(GameController& game) {
    const SemesterItem& ev = game.gameplay_activeEvent();
    if (!ev.Background) {
        for (const auto& ref : _back)
            if (LayerRenderer* layer = ref.get()) setLayerActive(*layer, false);
        return;
    }
    const AssetList* layers = game.pictureLists.findBackground(*ev.Background);
    if (!layers) return; // an unknown background leaves the previous one on stage
    AssetLibrary* assets = services().assets;
    for (std::size_t i = 0; i < static_cast<std::size_t>(AssetList::LAYER_COUNT); ++i) {
        LayerRenderer* layer = layerAt(_back, i);
        if (!layer) continue;
        // Switched off first, so a layer the new background has no name for stays hidden.
        setLayerActive(*layer, false);
        const std::string& name = layers->asset[i];
        if (name.empty()) continue;
        const std::string path = VisualAssetIndex<TexturePtr>::backgroundLayerPath(name);
        // The upper layers, and a base layer that has no picture yet, change at once; a base layer
        // with a picture goes through the cross-fade below.
        if (i != 0 || !layer->mainPicture()) {
            layer->setMainPicture(assets ? assets->texture(path) : nullptr);
        } else {
            TexturePtr next = assets ? assets->texture(path) : nullptr;
            TexturePtr old = layer->mainPicture();
            // The same picture again, or one that fails to load, leaves the base layer as it is
            // and starts no fade.
            if (next && old && next->path != old->path) {
                // The spare takes the old picture and fades it out while the base layer fades the
                // new one in. Without a spare the new picture still fades in.
                if (LayerRenderer* spare = _back1Temp.get()) {
                    setLayerActive(*spare, true);
                    spare->setMainPicture(old);
                    startTask(tempToTransparent(_back1Temp, FADE_MULTIPLY));
                }
                layer->setMainPicture(next);
                startTask(tempToColor(_back[i], FADE_MULTIPLY));
            }
        }
        setLayerActive(*layer, true);
    }
}

void Stage::StateGameplay_ShowCharacter(GameController& game) {
    // Tested once before the loop, so the fade of the first layer does not keep the other layers
    // from starting in the same call.
    if (!game.flagTempToColor) return; // a character fade-in is still running
    for (const auto& ref : _chara) {
        LayerRenderer* layer = ref.get();
        if (!layer || layer->materialColor().a != 0 || !layer->mainPicture()) continue;
        // The load steps switched the node off and a fade-in does not switch it on, so it has to
        // happen here.
        setLayerActive(*layer, true);
        startTask(tempToColorFlag(game, ref, FADE_MULTIPLY));
    }
}

void Stage::StateGameplay_LoadCG(GameController& game, const std::optional<std::string>& cgName) {
    Animator* cg = _cgAnimator.get();
    // Clears the trigger that the previous call set, before this call sets its own.
    if (cg) cg->resetTrigger(game.cachedTrigger);
    // Runs without a CG too, so the record is saved on every call.
    openGalleryCG(game, cgName);
    std::string trigger;
    InGameMenuController* menu = game.ui_controller.get();
    if (cgName) {
        game.lastCharacterName = "cg"; // the next character load puts its pictures on again
        trigger = *cgName;
        if (menu) menu->SetStatPanelActive(false);
    } else {
        // Without a CG the animator is sent back to idle and the stat panel returns.
        trigger = std::string(Constants::CG_IDLE_TRIGGER_NAME);
        if (menu) menu->SetStatPanelActive(true);
    }
    if (cg) cg->setTrigger(trigger);
    game.cachedTrigger = trigger;
}

std::optional<Stage::GalleryMark> Stage::galleryMark(std::string_view cgName) {
    struct Row {
        std::string_view prefix;
        // A pointer to member names the mask without tying the table to one record; openGalleryCG
        // applies it to the current one.
        std::string SaveData::*mask;
    };
    static const std::array<Row, 4> rows{{{"Mita_", &SaveData::mitaEvent},
                                          {"Rika_", &SaveData::rikaEvent},
                                          {"Lena_", &SaveData::lenaEvent},
                                          {"Agnes_", &SaveData::agnesEvent}}};
    for (const Row& row : rows) {
        // Exactly one character may follow the prefix: "Lena_3" passes and gives position 4 - 3 =
        // 1 in lenaEvent, while "Lena_12" matches no row.
        if (cgName.size() != row.prefix.size() + 1 || cgName.substr(0, row.prefix.size()) != row.prefix)
            continue;
        const char n = cgName.back();
        // A known prefix with another ending, such as "Mita_5", is a CG without a gallery place.
        if (n < '1' || n > '4') return std::nullopt;
        return GalleryMark{row.mask, 4 - (n - '0')}; // CG 1 is the last character of the mask
    }
    return std::nullopt;
}

void Stage::openGalleryCG(GameController& game, const std::optional<std::string>& cgName) {
    Node* debugNode = world().findByName("debugText", true);
    if (cgName) {
        // Asked for every CG name, not just for those with a gallery mark.
        if (mobileStoreSocialController* facade = mobileStoreSocialController::Instance())
            facade->checkAchievement(*cgName);
    }
    SaveData& d = game.SaveData()->CurrentSaveData;
    if (cgName)
        if (auto mark = galleryMark(*cgName)) {
            std::string& mask = d.*(mark->mask);
            // A stored "1" becomes "0001", which also makes every position from 0 to 3 valid for
            // the index below.
            if (mask.size() < 4) mask.insert(0, 4 - mask.size(), '0'); // a short stored mask reads as zeros
            const std::size_t at = static_cast<std::size_t>(mark->position);
            // Only a '0' changes, so showing the same CG again leaves the mask as it was.
            if (mask[at] == '0') mask[at] = '1';
        }
    // A scene with a node named "debugText" shows the four masks there; a Label is preferred over
    // a RichLabel.
    if (debugNode) {
        std::string text =
            d.mitaEvent + "-\n" + d.lenaEvent + "-\n" + d.rikaEvent + "-\n" + d.agnesEvent + "-\n";
        if (Label* label = debugNode->getComponent<Label>())
            label->setText(text);
        else if (RichLabel* rich = debugNode->getComponent<RichLabel>())
            rich->setText(text);
    }
    // Comes after the mask change, so a new unlock is part of what is saved.
    game.SaveData()->Save();
}

} // namespace tavik
