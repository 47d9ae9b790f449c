/*
 * Binds the component types of level play to the names they are looked up by, leaving the
 * interface pieces and the level scripts to registration functions of their own.
 */
#include "level_play/register.h"

#include "core/registry.h"
#include "hud/register.h"
#include "level_play/audio_manage.h"
#include "level_play/bg_music_control.h"
#include "level_play/disappear.h"
#include "level_play/effect_controller.h"
#include "level_play/end_menu.h"
#include "level_play/game_management.h"
#include "level_play/lawn_mower.h"
#include "level_play/level_scripts.h"
#include "level_play/set.h"
#include "level_play/street_zombies.h"
#include "level_play/ui_management.h"

namespace game {

void registerLevelPlay(engine::Registry& r) {
    registerHud(r);
    registerLevelScripts(r);
    // The string is the key, not the class name, so renaming a class here must leave its string as
    // it is.
    r.add<GameManagement>("GameManagement");
    r.add<EndMenu>("EndMenu");
    r.add<win>("win");
    r.add<UIManagement>("UIManagement");
    r.add<BGMusicControl>("BGMusicControl");
    r.add<LawnMower>("LawnMower");
    r.add<StreetZombies>("StreetZombies");
    r.add<AudioManage>("AudioManage");
    r.add<Set>("Set");
    r.add<Disappear>("Disappear");
    r.add<EffectController>("EffectController");
}

}  // namespace game
