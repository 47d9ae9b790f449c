// GameSpeed: the level's speed button (and the key F), cycling 1×, 2× and 3×. A faster game runs more
// fixed steps per displayed frame, never longer ones, so a fight is the same step by step at every
// speed; a paused game stays paused whatever the speed. The choice is kept for the rest of the run
// of the game and shown on the button; the speed applies while the button is shown (the fight).
#pragma once

#include <string>

#include "core/component.h"
#include "core/object.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class GameSpeed : public engine::Component {
public:
    engine::Ref<engine::Text> label;  // shows the speed, "1×" to "3×"

    static void describe(engine::TypeBuilder<GameSpeed>& t);

    void onEnable() override;
    void onDisable() override;
    void update() override;

    // The button's target: the next speed, after 3× back to 1×.
    void cycle();

    static std::string labelFor(int speed);

private:
    void apply();
};

}  // namespace game
