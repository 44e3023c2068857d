// libFuzzer harness: arbitrary text as a semester or ending script (TXT/<Language>/...).
#include <cstdint>
#include <string_view>

#include "fuzz/Harness.h"
#include "fuzz/StoryScriptProperty.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tavik::fuzzing::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    tavik::fuzzing::demand("story script", tavik::fuzzing::checkStoryScriptText(text));
    return 0;
}
