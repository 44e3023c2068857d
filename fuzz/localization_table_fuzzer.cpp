// libFuzzer harness: arbitrary text as the key-value text table ("Localization").
#include <cstdint>
#include <string_view>

#include "fuzz/Harness.h"
#include "fuzz/LocalizationTableProperty.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tavik::fuzzing::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    tavik::fuzzing::demand("text table", tavik::fuzzing::checkLocalizationTableText(text));
    return 0;
}
