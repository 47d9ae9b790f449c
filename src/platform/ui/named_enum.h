// Enum fields read from their name ("Horizontal") or their number and written as the name, so UI
// templates stay readable. A Codec specialisation lists the names in enum order and calls these.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/codec.h"

namespace engine {

template <class E, size_t N>
bool readEnumName(const Json& j, E& v, const std::array<std::string_view, N>& names, std::string& err) {
    if (j.is_number_integer()) {
        int i = 0;
        if (!readInt(j, i, err, 0, static_cast<int>(N) - 1)) return false;
        v = static_cast<E>(i);
        return true;
    }
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        for (size_t i = 0; i < N; ++i)
            if (names[i] == s) return v = static_cast<E>(i), true;
    }
    err = "expected one of";
    for (auto n : names) err += " \"" + std::string(n) + "\"";
    return false;
}

template <class E, size_t N>
Json writeEnumName(E v, const std::array<std::string_view, N>& names) {
    auto i = static_cast<size_t>(v);
    return i < N ? Json(std::string(names[i])) : Json(static_cast<int>(v));
}

}  // namespace engine
