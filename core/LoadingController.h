#pragma once
// The loading screen (scene "UI_Loading"). Each time it becomes active it shows one of its
// tips at random and, by the language stored under the "lang" key (the record may not be
// loaded yet), sets the caption and its font: "Loading" in the display face for English and
// Indonesian, "불러오는 중" in the Hangul face for Korean; a missing key or another value leaves
// the caption as the scene has it. The loading state shows one of loading_animation at random.
#include <array>
#include <string>
#include <vector>

#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Label.h"
#include "platform/RichLabel.h"

namespace tavik {

class LoadingController : public Component {
public:
    static void describe(TypeBuilder<LoadingController>& t);

    static constexpr std::string_view CAPTION_LATIN = "Loading";
    static constexpr std::string_view CAPTION_KOREAN = "불러오는 중";

    // Scene fields.
    std::vector<NodeHandle> loading_animation;
    CompRef<Label> txtTips;
    CompRef<RichLabel> txtLoading;
    FontPtr margotFont, hangulFont;
    MaterialPtr margotFontSDF, hangulFontSDF;

    // The built-in tips, used in every language.
    std::vector<std::string> tips = defaultTips();
    static std::vector<std::string> defaultTips();

    // "roman": the display face on the caption; "hangul": the Hangul face; else nothing.
    void changeFont(const std::string& fontType);

    // The nodes of loading_animation that still exist (the loading state picks one of them).
    std::vector<Node*> loadingAnimations() const;

protected:
    void activated() override;
};

} // namespace tavik
