#pragma once
// The system's clipboard, for text. The window backend uses the desktop's clipboard; headless,
// HeadlessClipboard keeps the text in memory so that tests can read it.
#include <string>

namespace tavik {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // False when the system refused the text (logged by the backend).
    virtual bool setText(const std::string& text) = 0;
    // The clipboard's text now; empty when it holds none.
    virtual std::string text() const = 0;
};

} // namespace tavik
