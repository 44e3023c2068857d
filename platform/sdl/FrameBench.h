#pragma once
// The drawing benchmark behind "tavik --bench N": N frames of 1/60 s, each one drawn and
// presented whatever changed, while every label whose node is named "Typing..." types its text
// one code point a frame (starting over after a pause), as the dialogue box does.
#include <string>

namespace tavik {

class SdlRuntime;

struct FrameBenchResult {
    int frames = 0;
    double meanMs = 0, medianMs = 0, p95Ms = 0, maxMs = 0;
    int typingLabels = 0;
    int textRenders = 0;
    std::string describe() const;
};

class FrameBench {
public:
    static FrameBenchResult run(SdlRuntime& runtime, int frames);
};

} // namespace tavik
