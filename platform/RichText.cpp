/*
 * Splits bold markup into runs in one pass with a nesting counter; plainText joins the same runs
 * without their tags.
 */
#include "platform/RichText.h"

namespace tavik {

std::vector<TextRun> parseRichText(std::string_view markup) {
    std::vector<TextRun> runs;
    int depth = 0;
    std::string current;
    // Must run before depth changes, because the pending text belongs to the old depth. Empty text
    // makes no run, so back-to-back tags leave none behind.
    auto flush = [&] {
        if (!current.empty()) runs.push_back(TextRun{std::move(current), depth > 0});
        current.clear();
    };
    for (std::size_t i = 0; i < markup.size();) {
        if (markup.compare(i, 3, "<b>") == 0) {
            flush();
            ++depth;
            i += 3;
        } else if (markup.compare(i, 4, "</b>") == 0) {
            flush();
            if (depth > 0) --depth;
            i += 4;
        } else {
            current.push_back(markup[i++]);
        }
    }
    flush();
    return runs;
}

std::string plainText(std::string_view markup) {
    std::string out;
    for (auto& run : parseRichText(markup))
        out += run.text;
    return out;
}

} // namespace tavik
