#pragma once
// What the window backend's tests share: the system's font files by path, an asset folder
// made for a test (the window test scene, its pictures and the four faces), a check for a
// display, and pixel reading.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

namespace tavik::test {

namespace fs = std::filesystem;

// A font of a Debian font package, by file name; empty when it is not installed.
inline fs::path systemFont(const std::string& file) {
    for (const char* dir : {"/usr/share/fonts/truetype/open-sans", "/usr/share/fonts/truetype/nanum",
                            "/usr/share/fonts/opentype/open-sans", "/usr/share/fonts/truetype/dejavu"}) {
        fs::path p = fs::path(dir) / file;
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) return p;
    }
    return {};
}
inline fs::path latinFont() {
    return systemFont("OpenSans-Regular.ttf");
}
inline fs::path latinBoldFont() {
    return systemFont("OpenSans-Bold.ttf");
}
inline fs::path hangulFont() {
    return systemFont("NanumGothic.ttf");
}
inline fs::path hangulBoldFont() {
    return systemFont("NanumGothicBold.ttf");
}

inline bool haveDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// Holds the display's clipboard for one test: the window tests run side by side on one display
// (and checkouts beside each other on one machine), and a test that writes the clipboard between
// another's write and read would make it fail. Every test that writes or reads it takes this
// lock first; it is a file lock, so it is let go when the test's process ends however it ends.
class ClipboardLock {
public:
    ClipboardLock() {
        const char* display = std::getenv("DISPLAY");
        std::string name = std::string("/tmp/tavik-clipboard-") + (display ? display : "") + ".lock";
        std::replace(name.begin() + 5, name.end(), '/', '_');
        fd_ = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~ClipboardLock() {
        if (fd_ >= 0) ::close(fd_); // closing lets the lock go
    }
    ClipboardLock(const ClipboardLock&) = delete;
    ClipboardLock& operator=(const ClipboardLock&) = delete;

private:
    int fd_ = -1;
};

// A fresh folder under the system's temporary folder, removed with the object.
struct TempDir {
    fs::path path;
    explicit TempDir(const std::string& tag) {
        std::random_device rd;
        path = fs::temp_directory_path() / ("tavik-" + tag + "-" + std::to_string(rd()));
        fs::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

// The packaged layout the window test scenes need: Scenes/TestWindow.json as packaged,
// IMG/TEST/ pictures, the faces under the names the build gives them, and two sounds.
struct TestAssets {
    TempDir dir{"assets"};
    TestAssets() {
        const fs::path& root = dir.path;
        fs::create_directories(root / "Scenes");
        fs::create_directories(root / "IMG" / "TEST");
        fs::create_directories(root / "Fonts");
        for (const char* scene : {"TestWindow.json", "TestBusy.json"})
            fs::copy_file(fs::path(TAVIK_SOURCE_DIR) / "assets" / "Scenes" / scene, root / "Scenes" / scene);
        for (const auto& e : fs::directory_iterator(fs::path(TAVIK_TEST_DATA) / "IMG" / "TEST"))
            fs::copy_file(e.path(), root / "IMG" / "TEST" / e.path().filename());
        fs::create_symlink(latinFont(), root / "Fonts" / "main.ttf");
        fs::create_symlink(latinBoldFont(), root / "Fonts" / "main-bold.ttf");
        fs::create_symlink(hangulFont(), root / "Fonts" / "hangul.ttf");
        fs::create_symlink(hangulBoldFont(), root / "Fonts" / "hangul-bold.ttf");
        fs::create_symlink(fs::path(TAVIK_TEST_DATA) / "Sounds", root / "Sounds");
    }
    const fs::path& root() const { return dir.path; }
    static bool available() {
        return !latinFont().empty() && !latinBoldFont().empty() && !hangulFont().empty() &&
               !hangulBoldFont().empty();
    }
};

struct Rgb {
    int r = 0, g = 0, b = 0;
};

inline Rgb pixel(SDL_Surface* s, int x, int y) {
    Uint32 value = 0;
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    std::memcpy(&value, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return Rgb{r, g, b};
}

inline bool near(Rgb a, Rgb b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Pixels in [x0, x1) x [y0, y1) that differ from `background` by more than `tolerance`.
inline int inkCount(SDL_Surface* s, int x0, int y0, int x1, int y1, Rgb background, int tolerance = 60) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(s->h, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(s->w, x1); ++x)
            if (!near(pixel(s, x, y), background, tolerance)) ++n;
    return n;
}

// The columns [first, last] holding ink in a band of rows, or {-1, -1}.
inline std::pair<int, int> inkColumns(SDL_Surface* s, int x0, int y0, int x1, int y1, Rgb background,
                                      int tolerance = 60) {
    int first = -1, last = -1;
    for (int x = std::max(0, x0); x < std::min(s->w, x1); ++x)
        for (int y = std::max(0, y0); y < std::min(s->h, y1); ++y)
            if (!near(pixel(s, x, y), background, tolerance)) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

// TTF started for a test that draws text without a window.
struct TtfSession {
    TtfSession() { TTF_Init(); }
    ~TtfSession() { TTF_Quit(); }
};

} // namespace tavik::test
