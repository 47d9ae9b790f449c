/*
 * Enters the display components in the registry under text names. The names are separate from the
 * C++ types, so renaming a class leaves its registered name unchanged.
 */
#include "hud/register.h"

#include "core/registry.h"
#include "hud/caption.h"
#include "hud/caution.h"
#include "hud/decreasing_slider.h"
#include "hud/game_speed.h"
#include "hud/motion_panel.h"
#include "hud/motion_select_card.h"
#include "hud/move_camera.h"

namespace game {

void registerHud(engine::Registry& r) {
    r.add<GameSpeed>("GameSpeed");
    r.add<moveCamera>("moveCamera");
    r.add<MotionSelectCard>("MotionSelectCard");
    r.add<Caution>("Caution");
    r.add<Caption>("Caption");
    r.add<DecreasingSlider>("DecreasingSlider");
    r.add<MotionPanel>("MotionPanel");
}

}  // namespace game
