#include "devtools/DebugBehaviour.h"

#include <vector>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Services.h"
#include "platform/TextMeasure.h"

namespace tavik {

namespace {

std::vector<std::string> splitAtSpaces(const std::string& text) {
    std::vector<std::string> words;
    std::size_t from = 0;
    for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', from)) {
        words.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    words.push_back(text.substr(from));
    return words;
}

// Where the code point that starts at `from` ends: a character is typed whole, never a byte of
// a Hangul syllable on its own.
std::size_t nextCharacter(const std::string& text, std::size_t from) {
    std::size_t at = from + 1;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        ++at;
    return at;
}

} // namespace

void DebugBehaviour::created() {
    log::info("DebugBehaviour created");
}

void DebugBehaviour::activated() {
    log::info("DebugBehaviour activated");
}

void DebugBehaviour::deactivated() {
    log::info("DebugBehaviour deactivated");
}

void DebugBehaviour::destroyed() {
    log::info("DebugBehaviour destroyed");
}

void DebugBehaviour::beforeFirstTick() {
    log::info("DebugBehaviour before first tick");
    typing_ = startTask(typeText());
}

void DebugBehaviour::ShowAll() {
    if (typing_) stopTask(typing_);
    typing_ = {};
    if (Label* label = displayText.get()) label->setText(displayString);
}

Task DebugBehaviour::typeText() {
    Label* label = displayText.get();
    if (!label) {
        log::warning("DebugBehaviour has no label to type into");
        co_return;
    }
    // The layout is read once, for the label's size as it is now.
    const float width = label->node().canvasRect().width;
    const TextStyle style = label->style();
    const TextMeasure& measure = textMeasure();
    auto height = [&](const std::string& text) {
        return measure.measure({TextRun{text, false}}, style, width).y;
    };

    const std::string text = displayString;
    const std::vector<std::string> words = splitAtSpaces(text);
    std::string shown;
    std::size_t index = 0, word = 0;
    while (index < text.size()) {
        const std::size_t next = nextCharacter(text, index);
        if (text[index] != ' ') {
            shown.append(text, index, next - index);
        } else {
            log::info("Found space");
            ++word;
            // A space at the very end has no word after it: nothing is left to wrap.
            const std::string after = shown + " " + (word < words.size() ? words[word] : std::string());
            const float before = height(shown), longer = height(after);
            // Nothing typed yet has no line to break: a leading space stays a space.
            if (!shown.empty() && longer > before) {
                log::info(shown, ";", before);
                log::info(after, ";", longer);
                shown += '\n';
            } else {
                shown += ' ';
            }
        }
        if ((label = displayText.get())) label->setText(shown);
        index = next;
        co_await waitSeconds(0.0001); // in practice one frame
    }
    typing_ = {};
}

} // namespace tavik
