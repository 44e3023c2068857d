#include "menus/NewsUpdate.h"

#include <cctype>
#include <memory>
#include <optional>

#include "platform/HttpClient.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/PlainText.h"
#include "platform/Services.h"
#include "platform/TextMeasure.h"

namespace tavik {

void NewsUpdate::describe(TypeBuilder<NewsUpdate>& t) {
    t.field("url", &NewsUpdate::url);
}

namespace {
// A tag of HTML or of rich text: '<', then a letter, '/' or '!', then a '>' before any '<'.
bool hasMarkup(std::string_view s) {
    for (std::size_t i = s.find('<'); i != std::string_view::npos; i = s.find('<', i + 1)) {
        if (i + 1 >= s.size()) break;
        const unsigned char next = static_cast<unsigned char>(s[i + 1]);
        if (!std::isalpha(next) && next != '/' && next != '!') continue;
        const std::size_t close = s.find_first_of("<>", i + 1);
        if (close != std::string_view::npos && s[close] == '>') return true;
    }
    return false;
}

// The media type without its parameters, in lower case ("text/plain; charset=utf-8" -> "text/plain").
std::string mediaType(std::string_view contentType) {
    std::string type(contentType.substr(0, contentType.find(';')));
    for (char& c : type)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    while (!type.empty() && type.back() == ' ')
        type.pop_back();
    while (!type.empty() && type.front() == ' ')
        type.erase(type.begin());
    return type;
}

// Where the character before `end` starts (end > 0, s well-formed UTF-8).
std::size_t previousCharacter(std::string_view s, std::size_t end) {
    std::size_t i = end - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
        --i;
    return i;
}

constexpr std::string_view ELLIPSIS = "\u2026";
} // namespace

bool NewsUpdate::acceptable(const HttpResponse& response) {
    if (response.error || response.status != 200) return false;
    if (mediaType(response.contentType) != "text/plain") return false;
    return !hasMarkup(response.body.substr(0, MAX_BYTES * 2));
}

std::string NewsUpdate::fitted(const std::string& text, const TextStyle& style, Vec2 box,
                               const TextMeasure& measure) {
    auto fits = [&](const std::string& candidate) {
        const Vec2 size = measure.measure({TextRun{candidate, false}}, style, box.x);
        return size.x <= box.x + 0.5f && size.y <= box.y + 0.5f;
    };
    if (text.empty() || fits(text)) return text;
    // The ends of the whole words (before each space or line feed), in order.
    std::vector<std::size_t> ends;
    for (std::size_t i = 1; i < text.size(); ++i)
        if ((text[i] == ' ' || text[i] == '\n') && text[i - 1] != ' ' && text[i - 1] != '\n')
            ends.push_back(i);
    auto cut = [&](std::size_t end) {
        // "Senin, besok" cut after "Senin" reads "Senin…", not "Senin,…".
        while (end > 1 && std::string_view(",;:").find(text[end - 1]) != std::string_view::npos)
            --end;
        return text.substr(0, end) + std::string(ELLIPSIS);
    };
    // The longest run of words that fits: the fit only shrinks as words are added.
    std::size_t lo = 0, hi = ends.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        if (fits(cut(ends[mid - 1])))
            lo = mid;
        else
            hi = mid - 1;
    }
    if (lo > 0) return cut(ends[lo - 1]);
    // Not even the first word fits: as many of its characters as do.
    std::size_t end = ends.empty() ? text.size() : ends.front();
    while (end > 0 && !fits(cut(end)))
        end = previousCharacter(text, end);
    return end > 0 ? cut(end) : std::string();
}

std::string NewsUpdate::plainText(std::string_view body) {
    std::string out;
    out.reserve(body.size() < MAX_BYTES ? body.size() : MAX_BYTES);
    for (std::size_t i = 0; i < body.size();) {
        std::size_t n = PlainText::characterLength(body, i);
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
    // The answer lands in shared state: a request still running when this component goes
    // away completes into it harmlessly.
    answer_ = std::make_shared<std::optional<HttpResponse>>();
    services().http->get(url, [answer = answer_](const HttpResponse& r) { *answer = r; });
    waiting_ = startTask(show());
}

void NewsUpdate::activated() {
    // Shown again after its panel closed before the answer: the wait (which died with the
    // panel) takes up the same request again, or shows the answer that came meanwhile.
    if (answer_ && !taskRunning(waiting_)) waiting_ = startTask(show());
}

Task NewsUpdate::show() {
    const std::shared_ptr<std::optional<HttpResponse>> answer = answer_;
    auto answered = [&answer] { return answer->has_value(); };
    if (!answered()) co_await waitUntil(answered);
    answer_.reset(); // taken: the label's text is settled
    const HttpResponse& r = **answer;
    if (r.error) co_return; // the client has logged why; the scene's text stays
    if (!acceptable(r)) {
        log::info("news: the answer is not plain text (status ", r.status, ", type \"",
                  r.contentType.substr(0, 80), "\"); the scene's text stays");
        co_return;
    }
    Label* label = node().getComponent<Label>();
    if (!label) co_return;
    const TextMeasure& measure = textMeasure();
    const RectF rect = node().canvasRect();
    std::string text = fitted(plainText(r.body), label->style(), {rect.width, rect.height}, measure);
    if (!text.empty()) label->setText(std::move(text));
}

} // namespace tavik
