// The one folder the game may show the player: its own data folder (or a folder inside it),
// through a file:// address; everything else is refused, links that lead out included.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Log.h"
#include "platform/headless/HeadlessDevice.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;

// Lays out a data folder with a subfolder, a plain file and a link to a sibling folder outside it,
// then hands the data folder to the device as its own.
class OwnFolder : public ::testing::Test {
protected:
    // A folder per test: ctest runs them side by side.
    OwnFolder()
        : root(fs::path(::testing::TempDir()) /
               (std::string("tavik-own-folder-") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          device(root / "data") {
        log::setStderr(std::getenv("TAVIK_TEST_LOG") != nullptr);
        // Clears what an earlier run left behind; creating the link again over an existing one
        // would throw.
        fs::remove_all(root);
        fs::create_directories(root / "data" / "shots");
        fs::create_directories(root / "elsewhere");
        std::ofstream(root / "data" / "screenshot.png") << "x";
        fs::create_directory_symlink(root / "elsewhere", root / "data" / "way-out");
    }
    ~OwnFolder() override { log::setStderr(true); }
    // The expected address of an existing path, with links and ".." resolved; canonical throws if
    // the path is missing. Nothing is percent-encoded here, so the path must hold plain characters
    // only.
    std::string address(const fs::path& p) { return "file://" + fs::canonical(p).string(); }

    // Declared before the device, whose constructor argument is derived from it.
    fs::path root;
    HeadlessDevice device;
};

TEST_F(OwnFolder, TheDataFolderAndFoldersInsideItOpen) {
    EXPECT_TRUE(device.openOwnFolder(root / "data"));
    EXPECT_TRUE(device.openOwnFolder(root / "data" / "shots"));
    // "shots/.." resolves to the data folder itself, which is why the third address equals the
    // first.
    EXPECT_TRUE(device.openOwnFolder(root / "data" / "shots" / ".."));
    EXPECT_EQ(device.openedFolders(),
              (std::vector<std::string>{address(root / "data"), address(root / "data/shots"),
                                        address(root / "data")}));
    EXPECT_TRUE(device.openedUrls().empty());
}

// "way-out" lies inside the data folder by name but resolves to "elsewhere", the screenshot is
// inside but no folder, and "data-twin" merely starts with the same letters.
TEST_F(OwnFolder, EverythingElseIsRefused) {
    for (const fs::path& p :
         {root / "elsewhere", root, fs::path("/etc"), root / "data" / "..", root / "data" / "way-out",
          root / "data" / "screenshot.png", root / "data" / "missing", root / "data-twin", fs::path("")}) {
        EXPECT_FALSE(device.openOwnFolder(p)) << p;
    }
    EXPECT_TRUE(device.openedFolders().empty());
}

TEST_F(OwnFolder, NothingOpensWhereTheSystemHasNoFileBrowser) {
    device.setCanOpenFolder(false);
    EXPECT_FALSE(device.openOwnFolder(root / "data"));
    EXPECT_TRUE(device.openedFolders().empty());
}

// Encoding goes byte by byte over UTF-8, so one Hangul syllable gives three escapes: 사 becomes
// %EC%82%AC. Slashes stay as separators, and '%' itself turns into %25 so that it cannot be read
// as an escape.
TEST(FileAddress, EveryByteButThePlainOnesIsPercentEncoded) {
    EXPECT_EQ(fileAddress("/home/budi/.local/share/tavik"), "file:///home/budi/.local/share/tavik");
    EXPECT_EQ(fileAddress("/tmp/my data/#1?"), "file:///tmp/my%20data/%231%3F");
    EXPECT_EQ(fileAddress("/tmp/사진"), "file:///tmp/%EC%82%AC%EC%A7%84");
    EXPECT_EQ(fileAddress("/a/b:c%d"), "file:///a/b%3Ac%25d");
}

} // namespace
} // namespace tavik
