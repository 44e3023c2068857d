#pragma once
// Frame time: the seconds of the current frame, the time since the runtime started and the
// frame number (the first frame is 1).
#include <cstdint>

namespace tavik {

struct FrameClock {
    double deltaTime = 0;
    double time = 0;
    std::uint64_t frame = 0;
};

} // namespace tavik
