#pragma once
// The markup of rich text labels: "<b>...</b>" (nesting allowed) makes bold runs; any other
// '<' is text. A "</b>" without its "<b>" is dropped.
#include <string>
#include <string_view>
#include <vector>

namespace tavik {

struct TextRun {
    std::string text;
    bool bold = false;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

std::vector<TextRun> parseRichText(std::string_view markup);
std::string plainText(std::string_view markup);

} // namespace tavik
