// challengeChoose: the menu's difficulty slider. Every frame the slider's value picks the difficulty
// (ZombieManagement::levelVolume) and its name in `t` by bands of 0.2: below 0.2 is 1, ..., 0.8 to
// below 1.0 is 5. At 1.0 or more nothing changes, so the slider's right end keeps the difficulty it had.
#pragma once

#include "core/component.h"
#include "core/object.h"

namespace engine {
class Slider;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class challengeChoose : public engine::Component {
public:
    engine::Ref<engine::Text> t;
    engine::Ref<engine::Slider> s;

    static void describe(engine::TypeBuilder<challengeChoose>& t);
    void update() override;

    // The difficulty of slider value v, or 0 at 1.0 or more (no change).
    static int band(float v);
};

}  // namespace game
