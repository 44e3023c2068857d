#pragma once
// The stage behind the dialogue box: five background layers with a spare one for the
// cross-fade of the base picture, five character layers (0 the body, 1 the face, 2 to 4
// overlays) with five spares, and the CG animator that plays the story pictures full screen
// by trigger name. Drawing order is the scene's: background below character below CG.
//
// For each event the gameplay loop calls, in order: LoadBGM, LoadCharacter (hidden), LoadFace,
// LoadBackground (at once, or 0.1 s later), ShowCharacter (0.5 s later: a 1/8 s fade-in of the
// hidden layers that have a picture) and LoadCG. Fades are tasks of this component, one per
// layer; they change only alpha, the main picture and the node's active flag, never the tint.
// A CG load records the gallery unlock of the sixteen gallery pictures and saves the record.
//   {"type": "Stage", "_chara": [...5 layer nodes], "_charaTemp": [...], "_back": [...5],
//    "_back1Temp": "Root/Stage/BackTemp", "_cgAnimator": "Root/Stage/CG"}
#include <optional>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/LayerRenderer.h"
#include "platform/Task.h"

namespace tavik {

class GameController;
struct SaveData;

class Stage : public Component {
public:
    static void describe(TypeBuilder<Stage>& t);

    static constexpr int FADE_MULTIPLY = 4; // every fade takes 1/(2 x 4) s

    // ---- the per-event steps (the game controller forwards its operations here) ----
    void StateGameplay_LoadBGM(GameController& game);
    void StateGameplay_LoadCharacter(GameController& game);
    void StateGameplay_LoadFace(GameController& game);
    void StateGameplay_LoadBackground(GameController& game);
    void StateGameplay_ShowCharacter(GameController& game);
    void StateGameplay_LoadCG(GameController& game, const std::optional<std::string>& cgName);
    void openGalleryCG(GameController& game, const std::optional<std::string>& cgName);

    // ---- layer helpers ----
    void hideCharater();
    static void setToTransparent(LayerRenderer& layer);
    static void setToFullColor(LayerRenderer& layer, TexturePtr texture);
    static void removeMeshRenderer(LayerRenderer& layer);
    void removeMeshRendererAll(const std::vector<CompRef<LayerRenderer>>& layers);
    Task tempToTransparent(CompRef<LayerRenderer> layer, int multiply);
    Task tempToColor(CompRef<LayerRenderer> layer, int multiply);
    Task tempToColorFlag(GameController& game, CompRef<LayerRenderer> layer, int multiply);

    // The gallery mask a CG sets and the character position in it; none for other CGs.
    struct GalleryMark {
        std::string SaveData::*mask;
        int position;
    };
    static std::optional<GalleryMark> galleryMark(std::string_view cgName);

    // ---- scene fields ----
    std::vector<CompRef<LayerRenderer>> _chara;
    std::vector<CompRef<LayerRenderer>> _charaTemp;
    std::vector<CompRef<LayerRenderer>> _back;
    CompRef<LayerRenderer> _back1Temp;
    CompRef<Animator> _cgAnimator;

    // How many fades are running (tests and the idle check read it).
    int fadesRunning() const { return fades_; }

private:
    Task fade(CompRef<LayerRenderer> layer, int multiply, bool in, GameController* flagOwner);
    int fades_ = 0;
};

} // namespace tavik
