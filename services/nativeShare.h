#pragma once
// The older sharer, kept for scene buttons (nothing in the game's code calls it): it asks for a
// capture of the screen into ScreenshotName and hands the path to the share sheet at once,
// without waiting for the file. On a phone its Share built the platform's send intent itself;
// here it goes to the same share interface as shotandshareController (services().share), with
// `subject` as the chooser's title. Its diagnostic label "debugText" hears before and after.
#include <string>

#include "core/genericSingletonClass.h"
#include "platform/CompRef.h"
#include "platform/Label.h"

namespace tavik {

class nativeShare : public genericSingletonClass<nativeShare> {
public:
    static void describe(TypeBuilder<nativeShare>& t);

    std::string ScreenshotName = "screenshot.png";
    CompRef<Label> debugText; // the label of the node "debugText", found when active

    void ShareScreenshotWithText(const std::string& text);
    // `url` is not used.
    void Share(const std::string& shareText, const std::string& imagePath, const std::string& url,
               const std::string& subject);

protected:
    void activated() override;
};

} // namespace tavik
