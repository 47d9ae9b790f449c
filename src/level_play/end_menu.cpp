/*
 * Shows the result of a level and leads out of it. A loss appears at once, while a win passes
 * through win(), the delayed win_real() and then ClickWin(), which starts the award animation.
 * Both exitGame() methods end in exitLevel(), which hands over to GameManagement.
 */
#include "level_play/end_menu.h"

#include "anim/animator.h"
#include "audio/audio_source.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "io/log.h"
#include "level_play/game_management.h"
#include "menu/level_manager.h"

namespace game {

void EndMenu::describe(engine::TypeBuilder<EndMenu>& t) {
    t.field("loseImage", &EndMenu::loseImage)
        .field("winImage", &EndMenu::winImage)
        .field("button", &EndMenu::button)
        .field("backgroundAudio", &EndMenu::backgroundAudio)
        .method("gameOver", &EndMenu::gameOver)
        .method("win", &EndMenu::win)
        .method("win_real", &EndMenu::win_real)
        .method("ClickWin", &EndMenu::ClickWin)
        .method("exitGame", &EndMenu::exitGame);
}

void EndMenu::gameOver() {
    engine().time().setTimeScale(0);
    if (loseImage) loseImage->setActive(true);
    if (winImage) winImage->setActive(false);
    gameObject().setActive(true);
    if (backgroundAudio) backgroundAudio->stop();
    playOwn("Sounds/UI/loseMusic");
}

void EndMenu::win() {
    // The delayed call goes by name, so this string must match the one given in describe().
    invoke("win_real", kWinPanelDelay);
    // Called now and not with the delayed panel, so it has run even if the player leaves within
    // those 5 s.
    LevelManager::UpdateLevelInfo(GameManagement::level);
}

void EndMenu::win_real() {
    if (loseImage) loseImage->setActive(false);
    if (winImage) winImage->setActive(true);
    if (button) button->setActive(false);
    gameObject().setActive(true);
}

void EndMenu::ClickWin() {
    // win_real() lets the background music play on; it stops only here, just before the win music
    // starts.
    if (backgroundAudio) backgroundAudio->stop();
    playOwn("Sounds/UI/winMusic");
    engine::Animator* anim = winImage ? winImage->getComponent<engine::Animator>() : nullptr;
    if (anim) anim->setBool("award", true);
    else engine::log::error("EndMenu: the win picture has no Animator for \"award\"");
}

void EndMenu::exitGame() { exitLevel(gameObject().scene()); }

void EndMenu::playOwn(const char* clip) {
    auto* source = getComponent<engine::AudioSource>();
    if (!source) {
        engine::log::error("EndMenu: the end panel has no AudioSource for \"{}\"", clip);
        return;
    }
    // Replaces the source's clip, so the panel plays one piece of music at a time.
    source->setClip(clip);
    source->play();
}

// Inside EndMenu the plain name `win` means the method, not this class.
void win::describe(engine::TypeBuilder<win>& t) { t.method("exitGame", &win::exitGame); }

void win::exitGame() { exitLevel(gameObject().scene()); }

void exitLevel(engine::Scene& scene) {
    engine::GameObject* o = scene.find("Game Management");
    auto* gm = o ? o->getComponent<GameManagement>() : nullptr;
    if (!gm) {
        engine::log::error("exit: no \"Game Management\" to leave the level through");
        return;
    }
    gm->ExitButton();
}

}  // namespace game
