#pragma once
// The one argument of a bindable operation (a button's click, an animation event, a dropdown's
// change): nothing, an integer, a float, a bool or a text.
#include <string>
#include <variant>

namespace tavik {

enum class ArgKind { None, Int, Float, Bool, Text };
using Argument = std::variant<std::monostate, int, float, bool, std::string>;

const char* argKindName(ArgKind kind);

} // namespace tavik
