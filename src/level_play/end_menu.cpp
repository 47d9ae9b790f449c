/*
 * Runs the end panel for a lost or won level. A loss freezes time and shows the panel at once; a
 * win updates the progress, waits, and then has win_real fill in the award and open the panel. The
 * player's click on the win starts the music and the award animation, and leaving goes through
 * exitLevel, which both exitGame methods share. Losing and winning use the same panel object and
 * its one audio source, so each path sets the pictures it needs.
 */
#include "level_play/end_menu.h"

#include "anim/animator.h"
#include "audio/audio_source.h"
#include "cards/plant_info.h"
#include "cards/plant_intro.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "io/log.h"
#include "level_play/game_management.h"
#include "resources/resources.h"
#include "session/game_session.h"
#include "session/level_manager.h"
#include "ui/image.h"
#include "ui/text.h"

namespace game {

void EndMenu::describe(engine::TypeBuilder<EndMenu>& t) {
    t.field("loseImage", &EndMenu::loseImage)
        .field("winImage", &EndMenu::winImage)
        .field("button", &EndMenu::button)
        .field("backgroundAudio", &EndMenu::backgroundAudio)
        .field("awardPicture", &EndMenu::awardPicture)
        .field("awardName", &EndMenu::awardName)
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
    // The panel is activated after its pictures are switched, so it opens with the losing one
    // already chosen.
    gameObject().setActive(true);
    if (backgroundAudio) backgroundAudio->stop();
    playOwn(kLoseMusic);
}

void EndMenu::win() {
    // The method is given by name, so this string has to match its entry in describe.
    invoke("win_real", kWinPanelDelay);
    // The progress is updated at once and does not wait for the delayed panel.
    LevelManager::UpdateLevelInfo(gameSession(engine()).level);
}

void EndMenu::win_real() {
    if (loseImage) loseImage->setActive(false);
    if (winImage) winImage->setActive(true);
    if (button) button->setActive(false);
    showAward();
    gameObject().setActive(true);
}

// Replaces the packet's picture first and its words second. Without a usable picture it returns
// early and both keep their defaults; without a title only the words do, under the new picture.
void EndMenu::showAward() {
    const int level = gameSession(engine()).level;
    LevelInfos progress = LevelManager::GetLevelInfos(engine().resources());
    const LevelInfo* record = progress.find(level);
    if (!record || record->Plant.empty()) {
        engine::log::warn("EndMenu: the progress names no award for level {}; the packet shows the sprout", level);
        return;
    }
    const std::string picture = plantPicturePath(record->Plant);
    if (!engine().resources().exists(engine::AssetKind::Sprite, picture)) {
        engine::log::warn("EndMenu: level {} awards \"{}\", which has no picture \"{}\"; the packet shows the sprout", level,
                          record->Plant, picture);
        return;
    }
    if (engine::Image* image = awardPicture.get()) image->setPicture(engine::SpritePath(picture));
    std::vector<std::string> problems;
    PlantIntros intros = loadPlantIntros(engine().resources(), problems);
    // Problems in the introductions are logged but do not stop the lookup, which uses whatever was
    // loaded.
    for (const std::string& p : problems) engine::log::error("plant introductions: {}", p);
    const PlantIntro* intro = intros.find(record->Plant);
    std::string title = intro ? intro->title() : std::string();
    if (title.empty())
        engine::log::warn("EndMenu: the award \"{}\" has no title in the introductions; the packet keeps its own words", record->Plant);
    else if (engine::Text* text = awardName.get())
        text->setText(title);
}

void EndMenu::ClickWin() {
    if (backgroundAudio) backgroundAudio->stop();
    playOwn(kWinMusic);
    // A missing win picture and a picture without an Animator end in the same error; the music has
    // already been started by then.
    engine::Animator* anim = winImage ? winImage->getComponent<engine::Animator>() : nullptr;
    if (anim) anim->setBool("award", true);
    else engine::log::error("EndMenu: the win picture has no Animator for \"award\"");
}

void EndMenu::exitGame() { exitLevel(gameObject().scene()); }

// Setting the clip replaces the one the panel's source had, so the losing and winning music share
// it.
void EndMenu::playOwn(const char* clip) {
    auto* source = getComponent<engine::AudioSource>();
    if (!source) {
        engine::log::error("EndMenu: the end panel has no AudioSource for \"{}\"", clip);
        return;
    }
    source->setClip(clip);
    source->play();
}

// A separate component that offers only the exit. Inside EndMenu the plain name win means the
// method, outside it this class.
void win::describe(engine::TypeBuilder<win>& t) { t.method("exitGame", &win::exitGame); }

void win::exitGame() { exitLevel(gameObject().scene()); }

// The manager is looked up at the moment of leaving. If the object or its component is absent, the
// error is logged and the level simply stays open.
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
