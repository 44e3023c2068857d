/*
 * Times a run of frames while the chosen labels' text changes. The node trees are searched once,
 * before the loop; each pass then sets the text of the labels found, steps the runtime by 1/60 s
 * and records the wall time of both together. Labels are kept as handles and looked up again each
 * frame, and one that no longer resolves is skipped. The times are reduced to their statistics at
 * the end.
 */
#include "platform/sdl/FrameBench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/RichLabel.h"
#include "platform/sdl/SdlRuntime.h"

namespace tavik {

namespace {
struct Typing {
    NodeHandle node;
    std::string text;
    std::vector<std::size_t> ends; // byte offset after each code point
};

void find(Node& node, std::vector<Typing>& out) {
    if (node.name().rfind("Typing", 0) == 0) {
        std::string text;
        if (auto* l = node.getComponent<Label>())
            text = l->text();
        else if (auto* r = node.getComponent<RichLabel>())
            text = r->plainText();
        if (!text.empty()) {
            Typing t{node.handle(), text, {}};
            // A code point ends where the next byte is not a UTF-8 continuation byte (10xxxxxx),
            // or where the text ends. For bytes 61 C3 A9, i = 1 meets C3 and records 1, i = 2
            // meets A9 and records nothing, and i = 3 is the end: ends is {1, 3}.
            for (std::size_t i = 1; i <= text.size(); ++i)
                if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
                    t.ends.push_back(i);
            out.push_back(std::move(t));
        }
    }
    for (Node* child : node.children())
        find(*child, out);
}
} // namespace

std::string FrameBenchResult::describe() const {
    char line[256];
    std::snprintf(line, sizeof line,
                  "%d frames: mean %.2f ms, median %.2f ms, 95th percentile %.2f ms, worst %.2f ms "
                  "(%d typing labels, %d text renders)",
                  frames, meanMs, medianMs, p95Ms, maxMs, typingLabels, textRenders);
    return line;
}

FrameBenchResult FrameBench::run(SdlRuntime& rt, int frames) {
    std::vector<Typing> typing;
    for (Node* root : rt.world().roots())
        find(*root, typing);
    int rendersBefore = rt.textRenders();
    std::vector<double> ms;
    // A negative count must become 0 before the cast, or it would turn into a huge unsigned size.
    ms.reserve(static_cast<std::size_t>(std::max(frames, 0)));
    for (int i = 0; i < frames && !rt.closed() && !rt.quitRequested(); ++i) {
        auto start = std::chrono::steady_clock::now();
        for (Typing& t : typing) {
            Node* node = rt.world().get(t.node);
            if (!node) continue;
            // A pause of 30 frames on the whole line, then it starts over.
            std::size_t shown = static_cast<std::size_t>(i) % (t.ends.size() + 30);
            // With three code points the cycle is 33 frames: shown 0, 1 and 2 give one, two and
            // three of them, and 3 to 32 give the whole text.
            std::string text = t.text.substr(0, shown < t.ends.size() ? t.ends[shown] : t.text.size());
            if (auto* l = node->getComponent<Label>())
                l->setText(text);
            else if (auto* r = node->getComponent<RichLabel>())
                r->setText(text);
        }
        rt.step(1.0 / 60.0, true);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    FrameBenchResult r;
    r.frames = static_cast<int>(ms.size());
    r.typingLabels = static_cast<int>(typing.size());
    r.textRenders = rt.textRenders() - rendersBefore;
    if (ms.empty()) return r;
    double sum = 0;
    for (double v : ms)
        sum += v;
    r.meanMs = sum / static_cast<double>(ms.size());
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    r.medianMs = sorted[sorted.size() / 2];
    // Of 100 sorted times this takes index 95, the 96th smallest; of 10 it takes index 9, the
    // worst.
    r.p95Ms = sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)];
    r.maxMs = sorted.back();
    return r;
}

} // namespace tavik
