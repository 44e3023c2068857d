#pragma once
// A screen capture for headless tests, as the window's behaves: a capture asked for in one
// frame is written `frames` frames later (never when negative), whole, and a picture asked for
// arrives as late. Each file holds "capture #k", k counting the requests from 1, so a test can
// tell which capture a share got. Every request is kept with whether its file was there when
// it came. attach() puts its clock on the world: a node of its own that survives scene changes.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/FrameClock.h"
#include "platform/Node.h"
#include "platform/ScreenCapture.h"
#include "platform/Services.h"
#include "platform/World.h"

namespace tavik::testing {

class FrameCapture final : public ScreenCapture {
public:
    struct Request {
        std::filesystem::path file; // empty for a picture
        bool fileExisted = false;
        std::uint64_t frame = 0;
    };

    explicit FrameCapture(int frames = 1) : frames_(frames) {}

    void attach(World& world) {
        Node& node = world.createNode({.name = "TestCaptureClock"});
        node.markSurvive();
        node.addComponent<Ticker>().capture = this;
    }
    void setFrames(int frames) { frames_ = frames; }

    bool captureToFile(const std::filesystem::path& file) override {
        std::error_code ec;
        requests_.push_back({file, std::filesystem::exists(file, ec), frameNow()});
        pending_.push_back({file, {}, frameNow(), requests_.size()});
        return true;
    }
    void captureToImage(std::function<void(const CapturedImage&)> done) override {
        requests_.push_back({{}, false, frameNow()});
        pending_.push_back({{}, std::move(done), frameNow(), requests_.size()});
    }
    std::vector<std::uint8_t> encodePng(const CapturedImage& image) override {
        std::string text = "png " + std::to_string(image.width) + "x" + std::to_string(image.height);
        return {text.begin(), text.end()};
    }

    const std::vector<Request>& requests() const { return requests_; }
    int written() const { return written_; }
    static std::string contentOf(std::size_t request) { return "capture #" + std::to_string(request); }
    static std::string read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    struct Pending {
        std::filesystem::path file;
        std::function<void(const CapturedImage&)> done;
        std::uint64_t frame = 0;
        std::size_t number = 0;
    };
    struct Ticker : Component {
        FrameCapture* capture = nullptr;
        void tick() override { capture->advance(); }
    };

    static std::uint64_t frameNow() {
        const FrameClock* clock = services().clock;
        return clock ? clock->frame : 0;
    }
    void advance() {
        if (frames_ < 0) return;
        std::vector<Pending> due;
        std::erase_if(pending_, [&](Pending& p) {
            if (frameNow() < p.frame + static_cast<std::uint64_t>(frames_)) return false;
            due.push_back(std::move(p));
            return true;
        });
        for (Pending& p : due) {
            ++written_;
            if (p.done) {
                p.done(CapturedImage{9, 16, std::vector<std::uint8_t>(9 * 16 * 4, 255)});
                continue;
            }
            std::filesystem::path part = p.file;
            part += ".part";
            std::ofstream(part, std::ios::binary) << contentOf(p.number);
            std::filesystem::rename(part, p.file);
        }
    }

    int frames_;
    std::vector<Request> requests_;
    std::vector<Pending> pending_;
    int written_ = 0;
};

} // namespace tavik::testing
