// libFuzzer harness: arbitrary text as a sprite atlas description (PATH.atlas.json).
#include <cstdint>
#include <string_view>

#include "fuzz/AssetTextsProperty.h"
#include "fuzz/Harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tavik::fuzzing::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tavik::fuzzing::demand("sprite atlas", tavik::fuzzing::checkSpriteAtlasText(bytes));
    return 0;
}
