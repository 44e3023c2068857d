// libFuzzer harness: arbitrary bytes as a picture (PNG) and a sound (WAV, Ogg) header.
#include <cstdint>
#include <string_view>

#include "fuzz/Harness.h"
#include "fuzz/MediaHeadersProperty.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tavik::fuzzing::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tavik::fuzzing::demand("media headers", tavik::fuzzing::checkMediaHeaderBytes(bytes));
    return 0;
}
