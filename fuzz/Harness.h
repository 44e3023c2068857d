#pragma once
// What every reader harness shares: quiet logs (a refused input logs its content error by
// design; the fuzzer's own output is what matters) and an abort that libFuzzer reports as a
// finding when the property breaks.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Log.h"

namespace tavik::fuzzing {

inline void quietLogs() {
    log::setStderr(false);
    log::setLevel(log::Level::Off);
}

inline void demand(const char* reader, const std::string& broken) {
    if (broken.empty()) return;
    std::fprintf(stderr, "%s property broken: %s\n", reader, broken.c_str());
    std::abort();
}

} // namespace tavik::fuzzing
