// challengeChoose: the menu's difficulty slider. Every frame the slider's value picks the difficulty
// (the session's difficulty) and its name in `t` by bands of 0.2: below 0.2 is 1, ..., 0.8 and up
// to the right end is 5. The right end is the hardest too: a player who drags the knob all the way
// means the hardest, and a right end that kept the old difficulty showed a full slider at, say, 难度2.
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

    // The difficulty (1 to 5) of slider value v.
    static int band(float v);
};

}  // namespace game
