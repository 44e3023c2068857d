#pragma once
// Synchronous loading of packaged assets by resource path, relative to the asset root.
// Text assets are stored as PATH.json or PATH.txt ("TXT/BG_LIST" -> TXT/BG_LIST.json).
// A missing asset yields none and a log line, never a crash; an unsafe path is refused.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace tavik {

class ResourceLoader {
public:
    explicit ResourceLoader(std::filesystem::path root = {});
    virtual ~ResourceLoader() = default;

    const std::filesystem::path& root() const { return root_; }
    void setRoot(std::filesystem::path root) { root_ = std::move(root); }

    // The file of a resource path, trying each extension in order ("" means the bare name).
    std::optional<std::filesystem::path> find(std::string_view path,
                                              std::initializer_list<std::string_view> extensions) const;
    bool hasText(std::string_view path) const;
    // The text of a text asset; none (and an error naming the path) when missing, unreadable or
    // unsafe, and then whyNot, when given, says which in a few words ("no such file").
    std::optional<std::string> loadText(std::string_view path, std::string* whyNot = nullptr) const;

private:
    std::filesystem::path root_;
};

} // namespace tavik
