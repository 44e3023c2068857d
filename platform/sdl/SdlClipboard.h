#pragma once
// The desktop's clipboard through SDL (the window's own selection on X11, the system
// clipboard elsewhere).
#include "platform/Clipboard.h"

namespace tavik {

class SdlClipboard final : public Clipboard {
public:
    bool setText(const std::string& text) override;
    std::string text() const override;
};

} // namespace tavik
