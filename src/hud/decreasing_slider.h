// DecreasingSlider: the flag meter ("FlagMeter-Slider"). It starts full and only ever falls, at
// `slidingVelocity` per second, towards `targetValue`; a target above the value leaves it where it is.
#pragma once

#include "core/component.h"
#include "core/object.h"

namespace engine {
class Slider;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class DecreasingSlider : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    float targetValue = 1;
    float slidingVelocity = 0.1f;

    static void describe(engine::TypeBuilder<DecreasingSlider>& t);
    void start() override;
    void update() override;
    void setValue(float v) { targetValue = v; }
};

}  // namespace game
