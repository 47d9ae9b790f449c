// FlashEffect: makes its object's sprite blink. StartFlashing() fades the sprite's colour in and out
// (alpha a triangle wave between 0 and 0.5, one blink every two `flashDuration`s) until
// `flashDuration` + `flashInterval` seconds of game time have passed, then puts back the colour it
// had on the first frame, alpha included. A sprite whose own alpha is 0 is thus an overlay that shows
// only while it blinks. Starting again while it blinks goes on with the blink under way.
#pragma once

#include "core/component.h"
#include "core/math.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class FlashEffect : public engine::Component {
public:
    float flashDuration = 0.5f;
    float flashInterval = 1;
    float flashTimer = 0;
    engine::Color originalColor;
    bool isFlashing = false;

    static void describe(engine::TypeBuilder<FlashEffect>& t);

    void start() override;
    void update() override;
    void StartFlashing();
};

}  // namespace game
