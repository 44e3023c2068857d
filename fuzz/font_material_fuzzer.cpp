// libFuzzer harness: arbitrary text as a font material (Fonts/NAME.json).
#include <cstdint>
#include <string_view>

#include "fuzz/AssetTextsProperty.h"
#include "fuzz/Harness.h"

// libFuzzer calls this once, before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tavik::fuzzing::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The input has no terminating zero, so the view carries its length; the bytes stay
    // libFuzzer's and must not be kept after the call.
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tavik::fuzzing::demand("font material", tavik::fuzzing::checkFontMaterialText(bytes));
    return 0;
}
