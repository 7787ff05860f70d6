// The argument of an operation called by name: none, or one int, float, bool or string.
#pragma once
#include <string>
#include <variant>

namespace engine {

using OpArg = std::variant<std::monostate, int, float, bool, std::string>;
enum class ArgKind { None, Int, Float, Bool, String };

} // namespace engine
