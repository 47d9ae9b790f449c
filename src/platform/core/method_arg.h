// The argument of a method called by name: none, or one int, float, bool, string or object.
#pragma once

#include <string>
#include <variant>

#include "core/object.h"

namespace engine {

class GameObject;

enum class ArgKind { None, Int, Float, Bool, String, Object };

using MethodArg = std::variant<std::monostate, int, float, bool, std::string, Ref<GameObject>>;

inline ArgKind argKind(const MethodArg& a) { return static_cast<ArgKind>(a.index()); }

}  // namespace engine
