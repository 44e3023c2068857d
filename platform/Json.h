#pragma once
// Field-name JSON on nlohmann-json. Records are read field by field through FieldReader, which
// keeps an absent or null text apart from the empty text, reads missing numbers as 0 and
// missing booleans as false, ignores unknown keys, and notes the first field of a wrong type.
// Records are written with nlohmann::ordered_json so that keys keep their declared order.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tavik::json {

using Value = nlohmann::json;
using Ordered = nlohmann::ordered_json;

struct Limits {
    std::size_t maxBytes = 16u << 20; // text from disk or the network never exceeds this
    int maxDepth = 64;                // deep nesting makes copies and dumps recurse
};

// Parses text; on failure returns none and, when error is given, says why (with the byte
// offset for syntax errors). Text over the size cap or nested deeper than the cap is refused
// before parsing, so hostile input is an error and never a stack overflow.
std::optional<Value> parse(std::string_view text, std::string* error = nullptr, Limits limits = {});

// The deepest nesting of arrays and objects in text (strings are skipped).
int nestingDepth(std::string_view text);

// Reads the fields of one JSON object. A field of the wrong type reads as its default and is
// remembered: ok() turns false and error() names the first such field.
class FieldReader {
public:
    explicit FieldReader(const Value& object);

    bool isObject() const { return object_ != nullptr; }
    std::optional<std::string> text(const char* key);
    int integer(const char* key);
    bool boolean(const char* key);
    double number(const char* key);
    std::vector<std::string> texts(const char* key);
    std::vector<int> integers(const char* key);
    // The raw value of a key, or null when absent.
    const Value* raw(const char* key) const;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    void fail(std::string message);

private:
    const Value* object_ = nullptr;
    std::string error_;
};

// An absent text is written as "", as the stored records expect.
inline std::string orEmpty(const std::optional<std::string>& text) {
    return text.value_or(std::string());
}

} // namespace tavik::json
