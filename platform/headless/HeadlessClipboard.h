#pragma once
// The headless clipboard: the text stays in memory, for the tests to read.
#include <string>

#include "platform/Clipboard.h"

namespace tavik {

class HeadlessClipboard final : public Clipboard {
public:
    bool setText(const std::string& text) override {
        text_ = text;
        ++writes_;
        return true;
    }
    std::string text() const override { return text_; }
    int writes() const { return writes_; }

private:
    std::string text_;
    int writes_ = 0;
};

} // namespace tavik
