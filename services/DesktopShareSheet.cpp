/*
 * Joins the text and link into one clipboard text, logs the outcome, then puts up the note if
 * there is a world to show it in. One flag, onClipboard, records whether the copy worked and
 * steers both the log line and the note.
 */
#include "services/DesktopShareSheet.h"

#include "platform/Clipboard.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "services/ShareToast.h"

namespace tavik {

void DesktopShareSheet::share(const std::string& text, const std::filesystem::path& file,
                              const std::string& link, const std::string& /*subject*/,
                              const std::string& contentType, bool /*chooser*/,
                              const std::string& /*chooserTitle*/) {
    const Services& s = services();
    const std::string body = link.empty() ? text : text + "\n" + link;
    // No clipboard service counts as a failed copy; the share goes on either way.
    const bool onClipboard = s.clipboard && s.clipboard->setText(body);
    if (!onClipboard) log::warning("share: the text did not reach the clipboard");
    log::info("share (desktop): ", contentType, " kept at ", file.string(),
              onClipboard ? "; the text is on the clipboard" : "");
    if (s.world) ShareToast::showShared(*s.world, file, onClipboard);
}

} // namespace tavik
