#pragma once
// The system's share sheet: hands a file (a screenshot) and a text to another app. On a phone
// it is the platform's own sheet; on the desktop the game brings its own (services/
// DesktopShareSheet); headless, a stand-in records the requests (HeadlessShareSheet).
#include <filesystem>
#include <string>

namespace tavik {

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // Shares `file` of type `contentType` with the body `text`, the address `link` and the
    // subject `subject` (each may be empty); with `chooser`, the player picks the app from a
    // list titled `chooserTitle`. Called on the main thread; nothing comes back.
    virtual void share(const std::string& text, const std::filesystem::path& file, const std::string& link,
                       const std::string& subject, const std::string& contentType, bool chooser,
                       const std::string& chooserTitle) = 0;
};

} // namespace tavik
