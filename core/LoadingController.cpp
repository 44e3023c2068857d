/*
 * Fills the loading screen on activation: first a tip, then the caption in the stored language.
 * The font goes through changeFont(), passed to ScreenLanguage::localize() as a callback, while
 * the text follows from the language it returns. Labels and nodes are looked up at each use, and a
 * missing one is skipped.
 */
#include "core/LoadingController.h"

#include "localization/ScreenLanguage.h"
#include "platform/SceneFields.h"
#include "platform/Services.h"
#include "platform/World.h"

namespace tavik {

void LoadingController::describe(TypeBuilder<LoadingController>& t) {
    t.field("loading_animation", &LoadingController::loading_animation);
    t.field("txtTips", &LoadingController::txtTips).field("txtLoading", &LoadingController::txtLoading);
    t.field("margotFont", &LoadingController::margotFont).field("hangulFont", &LoadingController::hangulFont);
    t.field("margotFontSDF", &LoadingController::margotFontSDF);
    t.field("hangulFontSDF", &LoadingController::hangulFontSDF);
    t.field("tips", &LoadingController::tips);
}

std::vector<std::string> LoadingController::defaultTips() {
    return {
        "Developer Game ini ganteng-ganteng loh",
        "Pesen minum es teh tawar aja..\n karena yang manis lum tentu setia dan menerima apa adanya..",
        "Kunci kesuksesan adalah Key Of Success",
        "Persamaan Martabak dan Jomblo adalah sama-sama dikacangin",
        "Zombie selalu menyerang secara berkelompok..\n kalo sendiri namanya Zomblo",
        "Jomblo terjadi bukan hanya karena niat pelakunya.. melainkan emang belum laku aja",
    };
}

void LoadingController::activated() {
    if (Label* tipsLabel = txtTips.get(); tipsLabel && !tips.empty()) {
        RandomSource* random = services().random;
        // The result indexes tips directly, so it must stay below tips.size(); without a random
        // source the first tip is shown.
        int i = random ? random->range(0, static_cast<int>(tips.size())) : 0;
        tipsLabel->setText(tips[static_cast<std::size_t>(i)]);
    }
    auto language =
        ScreenLanguage::localize(ScreenLanguage::stored(), [this](const std::string& f) { changeFont(f); });
    if (!language) return;
    if (RichLabel* caption = txtLoading.get())
        caption->setText(ScreenLanguage::pick(*language, CAPTION_LATIN, CAPTION_LATIN, CAPTION_KOREAN));
}

void LoadingController::changeFont(const std::string& fontType) {
    auto font = ScreenLanguage::parseFont(fontType);
    RichLabel* caption = txtLoading.get();
    if (!font || !caption) return;
    bool roman = *font == ScreenLanguage::Font::Roman;
    // One flag picks both font and material, so the caption never pairs one face with the other's
    // material.
    caption->setFont(roman ? margotFont : hangulFont);
    caption->setFontMaterial(roman ? margotFontSDF : hangulFontSDF);
}

// Dead handles are dropped and the order is kept: with three handles and the second one gone, the
// result has two nodes and index 1 is the third handle's node. The result can be empty, so check
// before picking.
std::vector<Node*> LoadingController::loadingAnimations() const {
    std::vector<Node*> nodes;
    for (NodeHandle h : loading_animation)
        if (Node* n = world().get(h)) nodes.push_back(n);
    return nodes;
}

} // namespace tavik
