// libFuzzer harness: arbitrary text as the banner table (TXT/BANNERS), read with the pictures of
// the packaged asset folder (TAVIK_FUZZ_ASSETS).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "fuzz/BannerTableProperty.h"
#include "fuzz/Harness.h"
#include "platform/AssetLibrary.h"
#include "platform/ResourceLoader.h"

namespace {
const std::filesystem::path assetRoot = TAVIK_FUZZ_ASSETS;
tavik::ResourceLoader resources{assetRoot};
tavik::AssetLibrary assets{resources};
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!std::filesystem::is_directory(assetRoot / "IMG" / "UI")) {
        std::fprintf(stderr, "no packaged pictures under %s: build the game first\n", assetRoot.c_str());
        std::exit(1);
    }
    tavik::fuzzing::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    tavik::fuzzing::demand("banner table", tavik::fuzzing::checkBannerTableText(text, assets, assetRoot));
    return 0;
}
