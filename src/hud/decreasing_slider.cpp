/*
 * Lowers a slider smoothly: callers set only the target, and each frame moves the shown value
 * towards it.
 */
#include "hud/decreasing_slider.h"

#include <algorithm>

#include "core/registry.h"
#include "engine.h"
#include "ui/slider.h"

namespace game {

void DecreasingSlider::describe(engine::TypeBuilder<DecreasingSlider>& t) {
    t.field("slider", &DecreasingSlider::slider)
        .field("targetValue", &DecreasingSlider::targetValue)
        .field("slidingVelocity", &DecreasingSlider::slidingVelocity)
        .method("setValue", &DecreasingSlider::setValue);
}

void DecreasingSlider::start() {
    if (!slider) slider = engine::Ref<engine::Slider>(getComponent<engine::Slider>());
    // Fills the meter and resets the target together, so a target set before this point is lost.
    if (engine::Slider* s = slider.get()) s->setValue(1);
    targetValue = 1;
}

void DecreasingSlider::update() {
    engine::Slider* s = slider.get();
    if (!s || targetValue >= s->value()) return;
    // The maximum stops the fall exactly at the target: from 1 to 0.75 at 0.1 per second takes 2.5
    // seconds.
    s->setValue(std::max(targetValue, s->value() - slidingVelocity * engine().time().deltaTime()));
}

}  // namespace game
