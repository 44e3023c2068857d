#include "platform/Json.h"

#include <algorithm>
#include <limits>

namespace tavik::json {

int nestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > deepest) deepest = depth;
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
    return deepest;
}

namespace {

// "[json.exception.parse_error.101] parse error at line 1, column 9: syntax error while parsing
// value - invalid literal; last read: 'SMA 1'" -> "syntax error while parsing value - invalid
// literal": the reason without the prefix, the place (said in bytes instead) and the quote.
std::string describeParseError(std::string_view what) {
    if (auto colon = what.find(": "); colon != std::string_view::npos) what.remove_prefix(colon + 2);
    if (auto quote = what.find("; last read:"); quote != std::string_view::npos) what = what.substr(0, quote);
    return std::string(what);
}

} // namespace

std::optional<Value> parse(std::string_view text, std::string* error, Limits limits) {
    auto fail = [&](std::string message) -> std::optional<Value> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    if (text.size() > limits.maxBytes) {
        return fail("text of " + std::to_string(text.size()) + " bytes is over the limit of " +
                    std::to_string(limits.maxBytes));
    }
    if (int depth = nestingDepth(text); depth > limits.maxDepth) {
        return fail("nesting depth " + std::to_string(depth) + " is over the limit of " +
                    std::to_string(limits.maxDepth));
    }
    Value value = Value::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) {
        // Parse once more with exceptions only to learn where it failed.
        // The library's messages quote the text they stopped at, which may be the player's own
        // (a school name in a record): only the position and the kind of fault are kept.
        try {
            Value again = Value::parse(text.begin(), text.end());
            (void)again;
        } catch (const Value::parse_error& e) {
            // e.byte counts from 1 and is one past the end when the text stops short.
            return fail(describeParseError(e.what()) + " at byte " +
                        std::to_string(std::min<std::size_t>(e.byte, text.size())) + " of " +
                        std::to_string(text.size()));
        } catch (const Value::exception&) {
            // a number too large for a double throws out_of_range
            return fail("number overflow in a text of " + std::to_string(text.size()) + " bytes");
        }
        return fail("not JSON");
    }
    return value;
}

namespace {

// A JSON integer that fits a signed 32-bit int; none for anything else (floats included).
std::optional<int> asInt(const Value& v) {
    if (v.is_number_unsigned()) {
        auto u = v.get<unsigned long long>();
        if (u <= static_cast<unsigned long long>(std::numeric_limits<int>::max())) return int(u);
        return std::nullopt;
    }
    if (v.is_number_integer()) {
        auto n = v.get<long long>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return int(n);
    }
    return std::nullopt;
}

} // namespace

FieldReader::FieldReader(const Value& object) {
    if (object.is_object())
        object_ = &object;
    else
        error_ = "not a JSON object";
}

void FieldReader::fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
}

const Value* FieldReader::raw(const char* key) const {
    if (!object_) return nullptr;
    auto it = object_->find(key);
    if (it == object_->end()) return nullptr;
    return &*it;
}

std::optional<std::string> FieldReader::text(const char* key) {
    const Value* v = raw(key);
    if (!v || v->is_null()) return std::nullopt;
    if (!v->is_string()) {
        fail(std::string("field ") + key + " is not a text");
        return std::nullopt;
    }
    return v->get<std::string>();
}

int FieldReader::integer(const char* key) {
    const Value* v = raw(key);
    if (!v || v->is_null()) return 0;
    if (auto n = asInt(*v)) return *n;
    fail(std::string("field ") + key + (v->is_number_integer() ? " is out of range" : " is not an integer"));
    return 0;
}

bool FieldReader::boolean(const char* key) {
    const Value* v = raw(key);
    if (!v || v->is_null()) return false;
    if (!v->is_boolean()) {
        fail(std::string("field ") + key + " is not a boolean");
        return false;
    }
    return v->get<bool>();
}

double FieldReader::number(const char* key) {
    const Value* v = raw(key);
    if (!v || v->is_null()) return 0.0;
    if (!v->is_number()) {
        fail(std::string("field ") + key + " is not a number");
        return 0.0;
    }
    return v->get<double>();
}

std::vector<std::string> FieldReader::texts(const char* key) {
    std::vector<std::string> out;
    const Value* v = raw(key);
    if (!v || v->is_null()) return out;
    if (!v->is_array()) {
        fail(std::string("field ") + key + " is not a list");
        return out;
    }
    for (const auto& item : *v) {
        if (item.is_string())
            out.push_back(item.get<std::string>());
        else if (item.is_null())
            out.emplace_back();
        else {
            fail(std::string("field ") + key + " holds an entry that is not a text");
            return {};
        }
    }
    return out;
}

std::vector<int> FieldReader::integers(const char* key) {
    std::vector<int> out;
    const Value* v = raw(key);
    if (!v || v->is_null()) return out;
    if (!v->is_array()) {
        fail(std::string("field ") + key + " is not a list");
        return out;
    }
    for (const auto& item : *v) {
        if (auto n = asInt(item)) {
            out.push_back(*n);
            continue;
        }
        fail(std::string("field ") + key + " holds an entry that is not an integer");
        return {};
    }
    return out;
}

} // namespace tavik::json
