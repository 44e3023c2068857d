// libFuzzer harness: arbitrary text as a UI scene file (Scenes/<Name>.json), read with the
// game's component types and the packaged asset folder (TAVIK_FUZZ_ASSETS).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

#include "fuzz/Harness.h"
#include "fuzz/SceneFileProperty.h"

namespace {
std::unique_ptr<tavik::fuzzing::SceneFileEnv> env;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::filesystem::path assets = TAVIK_FUZZ_ASSETS;
    if (!std::filesystem::is_directory(assets / "Scenes") || !std::filesystem::is_directory(assets / "IMG")) {
        std::fprintf(stderr, "no packaged assets under %s: build the game first\n", assets.c_str());
        std::exit(1);
    }
    tavik::fuzzing::quietLogs();
    env = std::make_unique<tavik::fuzzing::SceneFileEnv>(assets);
    // The data folder goes with the runtime when the fuzzer ends.
    std::atexit([] { env.reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    tavik::fuzzing::demand("scene file", tavik::fuzzing::checkSceneFileText(*env, text));
    return 0;
}
