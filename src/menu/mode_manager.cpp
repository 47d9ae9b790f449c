/*
 * Switches the menu's screens by turning objects on and off, and leads from there into the game
 * scene. The level list and the help panel replace the main screen and its background, while the
 * settings panel opens with the main screen left on and its buttons disabled. No field records
 * which screen is open, so a close handler has to undo exactly what its open handler switched.
 */
#include "menu/mode_manager.h"

#include "core/game_object.h"
#include "core/registry.h"
#include "engine.h"
#include "input/input.h"
#include "io/log.h"
#include "menu/level_button.h"
#include "session/game_session.h"
#include "ui/button.h"
#include "ui/slider.h"
#include "ui/text.h"

namespace game {

void ModeManager::describe(engine::TypeBuilder<ModeManager>& t) {
    // The strings are independent of the C++ names: renaming a member leaves the name it is
    // registered under as it was.
    t.field("AdvPanel", &ModeManager::AdvPanel)
        .field("Level", &ModeManager::Level)
        .field("SetPanel", &ModeManager::SetPanel)
        .field("HelpPanel", &ModeManager::HelpPanel)
        .field("mainScene", &ModeManager::mainScene)
        .field("mainbg", &ModeManager::mainbg)
        .field("cbg", &ModeManager::cbg)
        .field("mode", &ModeManager::mode)
        .field("buttons", &ModeManager::buttons)
        .field("sBGM", &ModeManager::sBGM)
        .field("sLevel", &ModeManager::sLevel)
        .method("AdvClick1", &ModeManager::AdvClick1)
        .method("AdvClick2", &ModeManager::AdvClick2)
        .method("AdvClick3", &ModeManager::AdvClick3)
        .method("AdvClose1", &ModeManager::AdvClose1)
        .method("AdvClose2", &ModeManager::AdvClose2)
        .method("AdvClose3", &ModeManager::AdvClose3)
        .method("SetClick", &ModeManager::SetClick)
        .method("SetClose", &ModeManager::SetClose)
        .method("HelpClick", &ModeManager::HelpClick)
        .method("HelpClose", &ModeManager::HelpClose)
        .method("QuitClick", &ModeManager::QuitClick)
        .method("selectLevel1", &ModeManager::selectLevel1)
        .method("DisableAllButtons", &ModeManager::DisableAllButtons)
        .method("EnableAllButtons", &ModeManager::EnableAllButtons)
        .method("LoadLevel", &ModeManager::LoadLevel);
}

void ModeManager::onEnable() {
    if (sBGM) sBGM->setValue(gameSession(engine()).audioVolume, false);
    // The step is kept under the band width of 0.2 so that the slider reads back as the same
    // difficulty: 1 gives 0.19 and band 1, 5 gives 0.95 and band 5, whereas 1 x 0.2 would already
    // fall in band 2.
    if (sLevel) sLevel->setValue(static_cast<float>(gameSession(engine()).difficulty) * kDifficultyStep, false);
}

void ModeManager::update() {
    // Tested whatever panel is open: with the settings or the help showing, Escape quits rather
    // than closing them.
    if (engine().input().keyDown("Escape")) QuitClick();
}

void ModeManager::show(engine::Ref<engine::GameObject>& o, bool on) {
    // An unset reference is passed over here, so the handlers need no checks of their own.
    if (o) o->setActive(on);
}

void ModeManager::challenge(const std::string& title, const std::string& data) {
    // The list builds itself on activation, so it must know its mode first.
    auto* list = Level ? Level->getComponent<generateLevel>() : nullptr;
    // Has to come before AdvPanel is shown below. Without the list component the panel still
    // opens, under its title.
    if (list) list->dataName = data;
    else engine::log::error("ModeManager: no generateLevel on its Level object; the list stays empty");
    show(AdvPanel, true);
    show(mainbg, false);
    show(mainScene, false);
    show(cbg, true);
    if (mode) mode->setText(title);
}

void ModeManager::AdvClick1() { challenge("冒险模式", generateLevel::kAdventure); }
void ModeManager::AdvClick2() { challenge("迷你游戏", generateLevel::kMini); }
void ModeManager::AdvClick3() { challenge("挑战模式", generateLevel::kChallenge); }

void ModeManager::AdvClose1() {
    // Reverses the four switches made in challenge(); the title and the list's dataName keep their
    // values until the next mode is pressed.
    show(AdvPanel, false);
    show(mainbg, true);
    show(mainScene, true);
    show(cbg, false);
}
void ModeManager::AdvClose2() { AdvClose1(); }
void ModeManager::AdvClose3() { AdvClose1(); }

void ModeManager::SetClick() {
    show(SetPanel, true);
    // mainScene stays active behind the settings, so its buttons must be made unresponsive until
    // SetClose.
    DisableAllButtons();
}

void ModeManager::SetClose() {
    show(SetPanel, false);
    EnableAllButtons();
}

void ModeManager::HelpClick() {
    show(mainbg, false);
    show(mainScene, false);
    show(cbg, true);
    show(HelpPanel, true);
}

void ModeManager::HelpClose() {
    show(HelpPanel, false);
    // Makes the buttons usable whatever their state was; HelpClick does not disable them, it hides
    // mainScene.
    EnableAllButtons();
    show(mainbg, true);
    show(mainScene, true);
    show(cbg, false);
}

void ModeManager::QuitClick() { engine().quit(); }

void ModeManager::selectLevel1() { LoadLevel(gameSession(engine()).level); }

void ModeManager::setButtons(bool interactable) {
    for (auto& b : buttons)
        if (b) b->setInteractable(interactable);
}

void ModeManager::DisableAllButtons() { setButtons(false); }
void ModeManager::EnableAllButtons() { setButtons(true); }

void ModeManager::LoadLevel(int /*level*/) {
    // The time scale is set on the engine, not on a scene, so a slowed or stopped clock could
    // otherwise carry over into the level.
    engine().time().setTimeScale(1);
    // No level goes along with the call, so the session's level must be set before this point.
    engine().loadScene("GameScene");
}

}  // namespace game
