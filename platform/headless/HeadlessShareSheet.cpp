/*
 * Records each share request in order and notes in the log whether its file was there.
 */
#include "platform/headless/HeadlessShareSheet.h"

#include "platform/Log.h"

namespace tavik {

void HeadlessShareSheet::share(const std::string& text, const std::filesystem::path& file,
                               const std::string& link, const std::string& subject,
                               const std::string& contentType, bool chooser,
                               const std::string& chooserTitle) {
    // With an error code, a path that cannot be checked counts as missing instead of throwing.
    std::error_code ec;
    bool existed = std::filesystem::exists(file, ec);
    log::info("share sheet (headless): ", contentType, " ", file.string(), existed ? "" : " (missing)");
    requests_.push_back(ShareRequest{text, file, link, subject, contentType, chooser, chooserTitle, existed});
}

} // namespace tavik
