// Easing curves for float tweens.
#pragma once

#include <cstdint>

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

// The easing used where none is named: a quick start that settles softly.
constexpr Ease kDefaultEase = Ease::OutQuad;

inline float applyEase(Ease e, float t) {
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    }
    return t;
}

struct TweenHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine
