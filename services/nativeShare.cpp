/*
 * Asks for a capture of the screen and passes its path straight to the share sheet, leaving a
 * trace on an optional debug label. activated() looks the label up and keeps a CompRef to it,
 * which Share() reads on each call.
 */
#include "services/nativeShare.h"

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/ScreenCapture.h"
#include "platform/ShareSheet.h"
#include "platform/World.h"
#include "services/shotandshareController.h"

namespace tavik {

void nativeShare::describe(TypeBuilder<nativeShare>& t) {
    t.field("ScreenshotName", &nativeShare::ScreenshotName);
    t.operation("ShareScreenshotWithText", &nativeShare::ShareScreenshotWithText);
}

void nativeShare::activated() {
    Node* node = world().findByName("debugText", true);
    Label* label = node ? node->getComponent<Label>() : nullptr;
    // An empty CompRef stands for a missing node or label; get() then gives null and Share() skips
    // its trace.
    debugText = label ? CompRef<Label>::of(*label) : CompRef<Label>{};
    if (label) label->setText("");
}

void nativeShare::ShareScreenshotWithText(const std::string& text) {
    const Device* device = services().device;
    if (!device) return;
    // The same rule as the text share's: the file stays directly in the data folder.
    const std::filesystem::path path =
        device->dataDir() / shotandshareController::PlainFileName(ScreenshotName);
    ScreenCapture* capture = services().capture;
    if (!capture || !capture->captureToFile(path)) log::warning("share: the screen cannot be captured here");
    Share(text, path.string(), "", "");
}

void nativeShare::Share(const std::string& shareText, const std::string& imagePath,
                        const std::string& /*url*/, const std::string& subject) {
    if (Label* label = debugText.get()) label->setText(label->text() + "before call intent");
    if (ShareSheet* sheet = services().share)
        sheet->share(shareText, imagePath, "", "", "image/png", true, subject);
    else
        log::warning("share: no share sheet");
    // The label is fetched again instead of reusing the pointer from above, since it may have gone
    // while the sheet was called. Text is appended, so the traces of several shares add up until
    // the next activation.
    if (Label* label = debugText.get()) label->setText(label->text() + "after call intent");
}

} // namespace tavik
