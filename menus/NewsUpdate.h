#pragma once
// A line of news fetched over HTTP into the plain text label on the same node. The address is
// a setting of the scene (`url`, http or https). Before the first frame tick it asks the
// platform's HTTP client and waits for the answer as a task, so the frames go on while the
// request runs. Only a successful answer replaces the label's text, and only as plain text:
// the label interprets no markup, control characters other than line feeds are dropped, bytes
// that are not UTF-8 are dropped, and the text is cut to MAX_BYTES at a character boundary. A
// slow, failing or refused request, an error status or an empty body leave the scene's text.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/ComponentRegistry.h"
#include "platform/Task.h"

namespace tavik {

class NewsUpdate : public Component {
public:
    static void describe(TypeBuilder<NewsUpdate>& t);

    // A few lines of news, not a page: anything longer is cut here.
    static constexpr std::size_t MAX_BYTES = 2000;
    // The body as the label shows it (see above).
    static std::string plainText(std::string_view body);

    std::string url;

protected:
    void beforeFirstTick() override;

private:
    Task fetch();
};

} // namespace tavik
