// libFuzzer harness: arbitrary text as the stored player record ("tavik").
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/RecordReaderProperty.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every refused input logs an error; the fuzzer's own output is what matters here.
    tavik::log::setStderr(false);
    tavik::log::setLevel(tavik::log::Level::Off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string broken = tavik::fuzzing::checkRecordText(text);
    if (!broken.empty()) {
        std::fprintf(stderr, "record property broken: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
