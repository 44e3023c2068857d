#pragma once
// The headless stand-in for the share sheet: keeps every request, with whether its file was
// there when the request came, for the tests to check. It shows nothing.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ShareSheet.h"

namespace tavik {

struct ShareRequest {
    std::string text;
    std::filesystem::path file;
    std::string link;
    std::string subject;
    std::string contentType;
    bool chooser = false;
    std::string chooserTitle;
    bool fileExisted = false;
};

class HeadlessShareSheet final : public ShareSheet {
public:
    void share(const std::string& text, const std::filesystem::path& file, const std::string& link,
               const std::string& subject, const std::string& contentType, bool chooser,
               const std::string& chooserTitle) override;

    const std::vector<ShareRequest>& requests() const { return requests_; }

private:
    std::vector<ShareRequest> requests_;
};

} // namespace tavik
