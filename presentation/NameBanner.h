#pragma once
// The speaker's name banner above the dialogue box: a picture per speaker from the banner table
// and the speaker's name on it. "Self" shows the player's name; in Korean the five named
// characters are looked up by their roman names and shown with their Korean ones. The banner
// is as wide as the longest speaker name needs; a longer name (a player's own) shrinks to fit.
//   {"type": "NameBanner", "BannerData": "TXT/BANNERS"}
#include <string>
#include <string_view>

#include "platform/ComponentRegistry.h"
#include "presentation/NameBannerTable.h"

namespace tavik {

class Image;
class Label;

class NameBanner : public Component {
public:
    static void describe(TypeBuilder<NameBanner>& t);

    // Shows the banner of a speaker, or hides the banner node when the table has none.
    void SetBanner(const std::string& charName);
    // Korean name to roman name and back ("윤수정" <-> "Lena"); any other name unchanged.
    static std::string getNameFromKorea(std::string_view sourceName);
    static std::string getNameToKorea(std::string_view sourceName);

    const NameBannerTable& table() const { return BannerData; }
    Image* bannerBG() const { return _bannerBG; }
    Label* bannerText() const { return _bannerText; }

protected:
    void created() override;
    void beforeFirstTick() override;

    static constexpr float MIN_FONT_SIZE = 28;

private:
    void loadTable();
    void lookUp();
    void fitName(const std::string& shown);

    std::string bannerTablePath_ = "TXT/BANNERS";
    NameBannerTable BannerData;
    Image* _bannerBG = nullptr;
    Label* _bannerText = nullptr;
    bool tableRead_ = false;
    bool lookedUp_ = false;
    float baseFontSize_ = 0; // as the scene made it
};

} // namespace tavik
