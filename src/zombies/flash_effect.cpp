/*
 * Blinks a sprite by rewriting its colour each frame from a timer, using the colour stored in
 * start as the base and restoring it at the end.
 */
#include "zombies/flash_effect.h"

#include <cmath>

#include "core/registry.h"
#include "engine.h"
#include "render/sprite.h"

namespace game {

void FlashEffect::describe(engine::TypeBuilder<FlashEffect>& t) {
    t.field("flashDuration", &FlashEffect::flashDuration)
        .field("flashInterval", &FlashEffect::flashInterval)
        .field("flashTimer", &FlashEffect::flashTimer)
        .field("originalColor", &FlashEffect::originalColor)
        .field("isFlashing", &FlashEffect::isFlashing)
        .method("StartFlashing", &FlashEffect::StartFlashing);
}

void FlashEffect::start() {
    if (engine::Sprite* s = getComponent<engine::Sprite>()) originalColor = s->color;
}

void FlashEffect::StartFlashing() { isFlashing = true; }

void FlashEffect::update() {
    if (!isFlashing) return;
    engine::Sprite* s = getComponent<engine::Sprite>();
    flashTimer += engine().time().deltaTime();
    if (flashTimer >= flashDuration + flashInterval) {
        isFlashing = false;
        flashTimer = 0;
        if (s) s->color = originalColor;
        return;
    }
    // The timer has already advanced, so a blink without a sprite still ends.
    if (!s || flashDuration <= 0) return;
    const float t = flashTimer / flashDuration;
    // With flashDuration 0.5, alpha is 0.25 at 0.25 s, peaks at 0.5 at 0.5 s and is back to 0 at 1
    // s.
    const float alpha = 0.5f * (1 - std::fabs(std::fmod(t, 2.0f) - 1));
    s->color = {originalColor.r, originalColor.g, originalColor.b, alpha};
}

}  // namespace game
