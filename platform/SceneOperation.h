#pragma once
// An asynchronous scene load or unload: done() turns true on a later frame than the one that
// asked for it; a load that failed is done with ok() false and the error (also logged).
#include <memory>
#include <string>

namespace tavik {

class SceneOperation {
public:
    explicit SceneOperation(std::string scene, bool unload) : scene_(std::move(scene)), unload_(unload) {}
    bool done() const { return done_; }
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    const std::string& scene() const { return scene_; }
    bool isUnload() const { return unload_; }

private:
    friend class SceneManager;
    std::string scene_;
    bool unload_;
    bool done_ = false;
    bool ok_ = false;
    std::string error_;
};
using SceneOp = std::shared_ptr<SceneOperation>;

} // namespace tavik
