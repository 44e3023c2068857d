/*
 * Checks the two steps that keep asset loading inside its root: the path test alone, over a table
 * of paths, and the loader that refuses or reads real files in a temporary folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/AssetPath.h"
#include "platform/Log.h"
#include "platform/ResourceLoader.h"

namespace tavik {
namespace {

TEST(AssetPath, OnlyPathsInsideTheRootAreAccepted) {
    struct Case {
        std::string path;
        bool safe;
    };
    // The explicit length of 7 keeps the NUL inside "TXT/A\0B"; without it the string would end at
    // "TXT/A".
    const Case cases[] = {
        {"TXT/BG_LIST", true},
        {"IMG/CHARA/MITA_NORMAL", true},
        {"TXT/English/COWOK_SEMESTER_3", true},
        {"", false},
        {"../secret", false},
        {"TXT/../../etc/passwd", false},
        {"TXT/./BG_LIST", false},
        {"/etc/passwd", false},
        {"TXT\\BG_LIST", false},
        {"C:/x", false},
        {std::string("TXT/A\0B", 7), false},
        {"TXT//BG_LIST", false},
        {"TXT/", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isSafeAssetPath(c.path), c.safe) << c.path;
}

TEST(ResourceLoader, LoadsTextAssetsAndRefusesEscapes) {
    auto root = std::filesystem::temp_directory_path() / "tavik-resource-test";
    std::filesystem::create_directories(root / "TXT");
    std::ofstream(root / "TXT" / "BG_LIST.json") << R"({"data":[]})";
    // Placed just above the root, where "../outside" plus the loader's ".json" would lead, so an
    // empty result means a refusal and not an absent file.
    std::ofstream(root.parent_path() / "outside.json") << "secret";

    ResourceLoader loader(root);
    EXPECT_EQ(loader.loadText("TXT/BG_LIST"), std::optional<std::string>(R"({"data":[]})"));
    log::Capture capture(log::Level::Error);
    log::setStderr(false);
    EXPECT_EQ(loader.loadText("../outside"), std::nullopt);
    EXPECT_TRUE(capture.contains("refused resource path"));
    // This path is well formed and stays inside the root, so it gets the other message.
    EXPECT_EQ(loader.loadText("TXT/NOPE"), std::nullopt);
    EXPECT_TRUE(capture.contains("missing text asset \"TXT/NOPE\""));
    log::setStderr(true);
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace tavik
