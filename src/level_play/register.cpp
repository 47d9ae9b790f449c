#include "level_play/register.h"

#include "core/registry.h"
#include "level_play/audio_manage.h"
#include "level_play/bg_music_control.h"
#include "level_play/caption.h"
#include "level_play/caution.h"
#include "level_play/decreasing_slider.h"
#include "level_play/disappear.h"
#include "level_play/effect_controller.h"
#include "level_play/end_menu.h"
#include "level_play/game_management.h"
#include "level_play/game_speed.h"
#include "level_play/lawn_mower.h"
#include "level_play/level_scripts.h"
#include "level_play/motion_panel.h"
#include "level_play/motion_select_card.h"
#include "level_play/move_camera.h"
#include "level_play/set.h"
#include "level_play/street_zombies.h"
#include "level_play/ui_management.h"

namespace game {

void registerLevelPlay(engine::Registry& r) {
    registerLevelScripts(r);
    r.add<GameManagement>("GameManagement");
    r.add<GameSpeed>("GameSpeed");
    r.add<moveCamera>("moveCamera");
    r.add<MotionSelectCard>("MotionSelectCard");
    r.add<EndMenu>("EndMenu");
    r.add<win>("win");
    r.add<Caution>("Caution");
    r.add<UIManagement>("UIManagement");
    r.add<BGMusicControl>("BGMusicControl");
    r.add<LawnMower>("LawnMower");
    r.add<StreetZombies>("StreetZombies");
    r.add<Caption>("Caption");
    r.add<DecreasingSlider>("DecreasingSlider");
    r.add<MotionPanel>("MotionPanel");
    r.add<AudioManage>("AudioManage");
    r.add<Set>("Set");
    r.add<Disappear>("Disappear");
    r.add<EffectController>("EffectController");
}

}  // namespace game
