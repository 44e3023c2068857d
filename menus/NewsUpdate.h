#pragma once
// A line of news fetched over HTTP into the plain text label on the same node. The address is
// a setting of the scene (`url`, http or https). Before the first frame tick it asks the
// platform's HTTP client and waits for the answer as a task, so the frames go on while the
// request runs; hidden meanwhile (its panel closed), it shows the answer when it is shown again. Only a plain
// text answer replaces the label's text: status 200 with a text/plain content type, and no markup in it (an
// HTML page, an image, JSON or a body with tags keeps the scene's text). Control characters other than line
// feeds and bytes that are not UTF-8 are dropped, and what the label shows is what fits its rect: a longer
// text is cut after its last whole word that fits, followed by an ellipsis. A slow, failing or refused
// request, another status or an empty body leave the scene's text.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ComponentRegistry.h"
#include "platform/Geometry.h"
#include "platform/HttpClient.h"
#include "platform/Task.h"

namespace tavik {

struct TextStyle;
class TextMeasure;

class NewsUpdate : public Component {
public:
    static void describe(TypeBuilder<NewsUpdate>& t);

    // A few lines of news, not a page: anything longer is cut here.
    static constexpr std::size_t MAX_BYTES = 2000;
    // The body as plain text (see above), before it is fitted to the label.
    static std::string plainText(std::string_view body);
    // Whether an answer is one the label may show: status 200, text/plain, no markup.
    static bool acceptable(const HttpResponse& response);
    // `text` when it fits `box` in `style`, else its longest run of whole words that fits with
    // an ellipsis after it (a first word too wide for the box is cut at a character).
    static std::string fitted(const std::string& text, const TextStyle& style, Vec2 box,
                              const TextMeasure& measure);

    std::string url;

protected:
    void beforeFirstTick() override;
    void activated() override;

private:
    Task show();

    std::shared_ptr<std::optional<HttpResponse>> answer_; // the request's, until it is shown
    TaskHandle waiting_{};
};

} // namespace tavik
