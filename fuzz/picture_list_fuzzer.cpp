// libFuzzer harness: arbitrary text as a picture list (TXT/BG_LIST and TXT/CHARA_LIST).
#include <cstdint>
#include <string_view>

#include "fuzz/Harness.h"
#include "fuzz/PictureListProperty.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tavik::fuzzing::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    tavik::fuzzing::demand("picture list", tavik::fuzzing::checkPictureListText(text));
    return 0;
}
