#pragma once
// The extras screen of the main menu (panelExtras): a start page with two choices, the gallery
// list of the four girls, the gallery page of one girl with her four CG thumbnails, the
// biography list and the biography page. What is unlocked comes from the record's gallery
// masks (mitaEvent, rikaEvent, agnesEvent, lenaEvent: four '0'/'1', the last one for CG 1);
// locked girls and locked CGs cannot be opened. A thumbnail opens the CG viewer
// (cgextrascontroller). The back key steps back one page; from the start page it fades the
// screen out through the main menu.
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Font.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Material.h"
#include "platform/NodeHandle.h"

namespace tavik {

class cgextrascontroller;
class SaveDataHelper;

class extrasController : public Component {
public:
    static void describe(TypeBuilder<extrasController>& t);

    static constexpr int CHARACTERS = 4;
    static constexpr int CGS_PER_CHARACTER = 4;
    static constexpr float FADE = 0.75f;
    static constexpr double CG_DETAIL_DELAY = 0.5;

    void openExtras();
    void openGallery();
    void openGallery(int i);
    void openBiodata();
    void openBio(int i);
    void openCG(int i);
    void closeExtras();
    void hideExtras();
    bool checkChar(int test) const;
    bool checkCGOn(int test) const;
    void waitToAllowClickCGDetail();
    void changeFont(const std::string& fontType);

    // The animator state of a CG number (0 to 15), "" for any other number.
    static std::string cgState(int cg);
    // The gallery mask of a girl (0 Mita, 1 Rika, 2 Agnes, 3 Lena); "" for other indices.
    std::string mask(int character) const;

    // ---- scene fields ----
    NodeHandle hal1, halGallery, halGalleryDetail, halBiodata, halBiodataDetail;
    std::vector<CompRef<Button>> btnGallery, btnBiodata;
    std::vector<CompRef<Label>> txtBtnGallery, txtBtnBiodata;
    std::vector<SpritePtr> btnGalleryOn, btnGalleryOff, btnBiodataOn, btnBiodataOff;
    std::vector<std::string> txtBiodataEng, txtBiodataInd, txtBiodataKor;
    std::vector<std::string> txtNameEng, txtNameInd, txtNameKor;
    CompRef<Image> imgBiodataBody;
    std::vector<NodeHandle> chibiBiodata;
    std::vector<SpritePtr> charBiodata;
    NodeHandle contentBiodata;
    CompRef<Label> txtName, txtDesc;
    std::vector<SpritePtr> cgThumbnailImg;
    SpritePtr cgThumbnailImgBlank;
    std::vector<CompRef<Image>> cgThumbnail;
    std::vector<CompRef<Button>> cgThumbnailButton;
    CompRef<cgextrascontroller> cgextras;
    CompRef<Button> btnGalleryOpenPage, btnBiodataOpenPage;
    CompRef<Label> txtBtnGalleryOpenPage, txtbtnBiodataOpenPage, tapToContinue;
    FontPtr romanFont, hangulFont;
    MaterialPtr romanFontSDF, hangulFontSDF;

    // ---- state ----
    SaveDataHelper* SaveData = nullptr;
    Label* debugText = nullptr;
    bool allowToClickCGDetail = false;
    int galleryNo = 0;

protected:
    void activated() override;
    void beforeFirstTick() override;
    void tick() override;

private:
    void showOnly(NodeHandle page);
    void setActive(NodeHandle handle, bool on) const;
    bool active(NodeHandle handle) const;
    const std::vector<std::string>* biodataOf(const std::string& language) const;

    bool closing_ = false;
};

} // namespace tavik
