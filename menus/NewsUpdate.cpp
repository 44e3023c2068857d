#include "menus/NewsUpdate.h"

#include <memory>
#include <optional>

#include "platform/HttpClient.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Services.h"

namespace tavik {

void NewsUpdate::describe(TypeBuilder<NewsUpdate>& t) {
    t.field("url", &NewsUpdate::url);
}

namespace {
// The length of the UTF-8 sequence starting at s[i] (a well-formed one, no overlong forms or
// surrogates), 0 when it is not one.
std::size_t utf8Length(std::string_view s, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    std::size_t n = c < 0x80                 ? 1
                    : c >= 0xC2 && c <= 0xDF ? 2
                    : c >= 0xE0 && c <= 0xEF ? 3
                    : c >= 0xF0 && c <= 0xF4 ? 4
                                             : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    if (n == 3 && ((c == 0xE0 && byte(i + 1) < 0xA0) || (c == 0xED && byte(i + 1) > 0x9F))) return 0;
    if (n == 4 && ((c == 0xF0 && byte(i + 1) < 0x90) || (c == 0xF4 && byte(i + 1) > 0x8F))) return 0;
    return n;
}
} // namespace

std::string NewsUpdate::plainText(std::string_view body) {
    std::string out;
    out.reserve(body.size() < MAX_BYTES ? body.size() : MAX_BYTES);
    for (std::size_t i = 0; i < body.size();) {
        std::size_t n = utf8Length(body, i);
        if (n == 0) { // not UTF-8: dropped
            ++i;
            continue;
        }
        std::string_view ch = body.substr(i, n);
        i += n;
        if (n == 1) {
            char c = ch[0];
            if (c == '\t')
                ch = " ";
            else if (c != '\n' && (static_cast<unsigned char>(c) < 0x20 || c == 0x7F))
                continue; // \r too
        }
        if (out.size() + ch.size() > MAX_BYTES) break;
        out.append(ch);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
        out.pop_back();
    return out;
}

void NewsUpdate::beforeFirstTick() {
    if (!node().getComponent<Label>()) {
        log::warning("news \"", node().name(), "\" has no plain text label to show its text");
        return;
    }
    if (!services().http || url.empty()) return;
    startTask(fetch());
}

Task NewsUpdate::fetch() {
    // The answer lands in shared state: a request still running when this component goes
    // away completes into it harmlessly.
    auto answer = std::make_shared<std::optional<HttpResponse>>();
    services().http->get(url, [answer](const HttpResponse& r) { *answer = r; });
    auto answered = [&answer] { return answer->has_value(); };
    co_await waitUntil(answered);
    const HttpResponse& r = **answer;
    if (r.error) co_return; // the client has logged why; the scene's text stays
    std::string text = plainText(r.body);
    Label* label = node().getComponent<Label>();
    if (label && !text.empty()) label->setText(std::move(text));
}

} // namespace tavik
