#pragma once
// Text values by key. A set is visible to the next get at once; when the values reach the disk
// is the store's own business (the durable store commits at most once per frame, off the main
// thread). The game only calls get, set, deleteAll and, at the moments that matter, flush.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tavik {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual std::optional<std::string> get(std::string_view key) const = 0;
    virtual void set(std::string_view key, std::string_view value) = 0;
    virtual void deleteAll() = 0;
    // Called once at the end of every frame: hands the frame's changes to the disk writer.
    virtual void endFrame() {}
    // Blocks until every change made so far is on the disk (or has failed and been logged).
    virtual void flush() {}
    // True while the last attempt to put changes on the disk failed: the values are kept in
    // memory and written once the disk takes them again. Cheap enough to ask every frame.
    virtual bool writesFailing() const { return false; }
    // How often saves already on the disk were found at risk (their file or journal deleted or
    // replaced while the game ran) and have been written again since; a crash meanwhile would
    // have lost them. Cheap enough to ask every frame.
    virtual int savesAtRisk() const { return 0; }
};

// Keeps the values in memory only; for tests and tools.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    std::optional<std::string> get(std::string_view key) const override;
    void set(std::string_view key, std::string_view value) override;
    void deleteAll() override;
    int setCount() const { return setCount_; }
    const std::map<std::string, std::string, std::less<>>& values() const { return values_; }

private:
    std::map<std::string, std::string, std::less<>> values_;
    int setCount_ = 0;
};

} // namespace tavik
