#pragma once
// The desktop share sheet behind the share interface. A desktop has no system share sheet, so
// the game brings its own: the share text (and the link, if any) goes to the clipboard, the
// picture stays where it was saved (the data folder), and a short note over the game
// (ShareToast) says where it is and that the text is on the clipboard, with a button that shows
// the folder in the file browser. The subject, content type and chooser have nothing to do on
// a desktop.
#include "platform/ShareSheet.h"

namespace tavik {

class DesktopShareSheet final : public ShareSheet {
public:
    void share(const std::string& text, const std::filesystem::path& file, const std::string& link,
               const std::string& subject, const std::string& contentType, bool chooser,
               const std::string& chooserTitle) override;
};

} // namespace tavik
