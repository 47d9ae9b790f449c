/*
 * Runs a level from the creation of its scene to its ending. awake() subscribes to the session's
 * events, then has a level script fill levelData, which the lawn set-up reads. From there events
 * drive it: the selection panel's departure begins the fight through awakeAll(), and a zombie in
 * the house or the last cleared wave goes through end(), which passes one ending on to EndMenu.
 * Pausing is kept apart from the ending, and the Space key consults both.
 */
#include "level_play/game_management.h"

#include "audio/audio_source.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "hud/move_camera.h"
#include "input/input.h"
#include "io/log.h"
#include "level_play/bg_music_control.h"
#include "level_play/end_menu.h"
#include "level_play/fight_interface.h"
#include "level_play/lawn_mower.h"
#include "level_play/ui_management.h"
#include "render/sprite.h"
#include "session/game_session.h"
#include "ui/button.h"
#include "ui/text.h"
#include "waves/zombie_management.h"

namespace game {


namespace {

// Null both for an empty reference and for a missing component, so callers cover the two cases
// with one test.
template <class T>
T* componentOf(const engine::Ref<engine::GameObject>& o) {
    return o ? o->getComponent<T>() : nullptr;
}

}  // namespace

// The strings are the names these members are reached by: resume() compares a button's method with
// "gameContinue", so that name must stay equal in both places. The cast picks the one-argument
// caution(), as the overloaded name alone would be ambiguous.
void GameManagement::describe(engine::TypeBuilder<GameManagement>& t) {
    t.field("levelController", &GameManagement::levelController)
        .field("awakeList", &GameManagement::awakeList)
        .field("endMenuPanel", &GameManagement::endMenuPanel)
        .field("background", &GameManagement::background)
        .field("zombieManagement", &GameManagement::zombieManagement)
        .field("uiManagement", &GameManagement::uiManagement)
        .field("pausePanel", &GameManagement::pausePanel)
        .field("moveCamera", &GameManagement::moveCamera)
        .field("motionLeft", &GameManagement::motionLeft)
        .field("Caution", &GameManagement::Caution)
        .method("caution", static_cast<void (GameManagement::*)(const std::string&)>(&GameManagement::caution))
        .method("awakeAll", &GameManagement::awakeAll)
        .method("gamePause", &GameManagement::gamePause)
        .method("gameContinue", &GameManagement::gameContinue)
        .method("ExitButton", &GameManagement::ExitButton)
        .method("gameOver", &GameManagement::gameOver)
        .method("win", &GameManagement::win);
}

void GameManagement::awake() {
    gameSession(engine()).cardPhase = true;
    GameEvents& events = gameSession(engine()).events;
    reachedHouse_ = events.subscribe<ZombieReachedHouse>([this](const ZombieReachedHouse&) { gameOver(); });
    wavesCleared_ = events.subscribe<WavesCleared>([this](const WavesCleared&) { win(); });
    cautionAsked_ = events.subscribe<CautionAsked>([this](const CautionAsked& c) { caution(c.text); });
    fightInterface_ = events.subscribe<FightInterfaceDue>([this](const FightInterfaceDue& d) { bringUpFightInterface(engine(), d); });
    selectionAway_ = events.subscribe<SelectionPanelAway>([this](const SelectionPanelAway&) { awakeAll(); });
    // The subscriptions above stand even when set-up stops here. The steps below need the
    // published record, so they cannot run before the script or without it.
    if (!createLevelScript()) return;
    showBackground();
    createPlantingLayout();
    if (auto* ui = componentOf<UIManagement>(uiManagement)) ui->initUI();
    else engine::log::error("GameManagement: no UIManagement on its uiManagement object");
    // The type is qualified because the member moveCamera hides the class of the same name inside
    // this class.
    if (auto* pan = componentOf<game::moveCamera>(moveCamera)) {
        pan->setEnabled(true);
        pan->moveright = true;
    } else {
        engine::log::error("GameManagement: no moveCamera on its camera");
    }
    if (auto* music = componentOf<BGMusicControl>(background)) music->changeMusic(kCardPhaseMusic);
    else engine::log::error("GameManagement: no BGMusicControl on its background");
}

// Level 3 needs a registered type "Level3Controller" that derives from LevelController. The
// ancestry is tested before the component is added, because the static_cast below checks nothing
// at run time.
bool GameManagement::createLevelScript() {
    std::string name = LevelController::scriptName(gameSession(engine()).level);
    const engine::TypeInfo* type = engine().registry().find(name);
    const engine::TypeInfo* base = engine().registry().find("LevelController");
    if (!type || !type->isA(base)) {
        engine::log::error("GameManagement: level {} has no script \"{}\"; the level cannot start", gameSession(engine()).level, name);
        return false;
    }
    levelController = static_cast<LevelController*>(gameObject().addComponent(name));
    if (!levelController) return false;
    // The script has said why it could not publish a record.
    if (!levelController->init()) {
        // Clearing the reference keeps awakeAll() from activating a script that published nothing.
        levelController = {};
        return false;
    }
    return true;
}

void GameManagement::showBackground() {
    auto* sprite = componentOf<engine::Sprite>(background);
    if (!sprite) {
        engine::log::error("GameManagement: the background has no Sprite");
        return;
    }
    // mapSuffix picks the lawn picture; the fight music has its own suffix, backgroundSuffix.
    sprite->setPicture("Sprites/Background/Background" + gameSession(engine()).levelData.mapSuffix);
}

void GameManagement::createPlantingLayout() {
    std::string path = "Prefabs/PlantingManagement/PlantingManagement" + gameSession(engine()).levelData.plantingManagementSuffix;
    engine::GameObject* layout = engine().instantiate(path, {0, 0, 0}, {});
    if (!layout) {
        engine::log::error("GameManagement: no planting layout \"{}\"; the lawn takes no plants", path);
        return;
    }
    // Level scripts find the layout by this exact name when they plant a gift, so the two must
    // change together.
    layout->setName("Planting Management");
}

void GameManagement::update() {
    const engine::Input& in = engine().input();
    // Escape is tested first, so it wins when both keys go down in one frame, and it works after
    // the level has ended too.
    if (in.keyDown("Escape")) engine().loadScene("Menu");
    // Once the level has ended (lost, or won and showing its award) there is nothing to pause.
    else if (in.keyDown("Space") && ending_ == Ending::None) paused_ ? resume() : gamePause();
}

void GameManagement::resume() {
    if (pausePanel)
        for (engine::Button* b : pausePanel->getComponentsInChildren<engine::Button>(true))
            for (const engine::UiCall& c : b->onClick)
                if (c.object.get() == &gameObject() && c.method == "gameContinue") return b->click();
    // Reached without a pause panel as well as without a matching button.
    engine::log::warn("GameManagement: the pause board has no continue button; Space resumes the game itself");
    gameContinue();
}

void GameManagement::caution(const std::string& text) { caution(text, kDefaultCautionSeconds); }

// With 5 s asked at time 0 and 10 s asked at 3, the panel closes at 5, two seconds into the second
// text, and the routine ending at 13 finds it closed.
void GameManagement::caution(const std::string& text, float seconds) {
    engine::GameObject* panel = Caution.get();
    if (!panel) {
        engine::log::error("GameManagement: no caution panel to show \"{}\"", text);
        return;
    }
    // A missing label costs only the text: the panel still opens and its closing is still
    // scheduled.
    auto* label = panel->child(0) ? panel->child(0)->getComponent<engine::Text>() : nullptr;
    if (label) label->setText(text);
    else engine::log::error("GameManagement: the caution panel's first child has no Text");
    panel->setActive(true);
    startRoutine(CloseCautionAfterDelay(seconds));
}

engine::Routine GameManagement::CloseCautionAfterDelay(float delay) {
    co_await engine::wait(delay);
    // The reference is tested again because the panel may have gone during the wait.
    if (Caution) Caution->setActive(false);
}

// Matters when the scene is left during card selection, before awakeAll() has lowered the flag.
void GameManagement::onDestroy() { gameSession(engine()).cardPhase = false; }

void GameManagement::awakeAll() {
    if (fightBegun_) {
        engine::log::warn("GameManagement: the fight has begun already");
        return;
    }
    // Set before anything is woken, so a second call made during the steps below is turned away.
    fightBegun_ = true;
    // Lowered before the objects below wake, so they already find the card phase over.
    gameSession(engine()).cardPhase = false;
    if (motionLeft) motionLeft->setActive(true);
    if (gameSession(engine()).levelData.mower) placeMowers();
    for (auto& o : awakeList)
        if (o) o->setActive(true);
    // The waves start once the mowers and the awake list are in place. The level script comes
    // last, and its one-off action counts its 2.75 s from there.
    activateWaves();
    if (levelController) levelController->activate();
}

void GameManagement::placeMowers() {
    engine::GameObject* parent = gameObject().scene().find("Mowers");
    if (!parent) engine::log::error("GameManagement: no \"Mowers\" to hold the lawn mowers");
    const std::vector<float>& rows = gameSession(engine()).levelData.zombieInitPosY;
    // The index into zombieInitPosY is the row number: the third height gets the mower with row 2,
    // which reacts to zombies whose pos_row is 2. Without a parent the mowers are still created.
    for (size_t row = 0; row < rows.size(); ++row) {
        engine::Vec3 at{kMowerX, rows[row], 0};
        engine::GameObject* mower = engine().instantiate("Prefabs/UI/Effect/LawnMower", at, {}, parent);
        // Each row uses the same prefab, so one failure ends the loop.
        if (!mower) return;
        if (auto* m = mower->getComponent<LawnMower>()) m->row = static_cast<int>(row);
    }
}

void GameManagement::activateWaves() {
    if (auto* waves = componentOf<ZombieManagement>(zombieManagement)) waves->activate();
    else engine::log::warn("GameManagement: no wave controller on \"Zombie Management\"; no zombies will come");
}

void GameManagement::gamePause() {
    paused_ = true;
    engine().time().setTimeScale(0);
    if (pausePanel) pausePanel->setActive(true);
    // The source is paused, not stopped, so gameContinue() can pick the music up where it was.
    if (auto* music = componentOf<engine::AudioSource>(background)) music->pause();
}

void GameManagement::gameContinue() {
    paused_ = false;
    // Sets normal speed outright; the scale from before the pause is not remembered.
    engine().time().setTimeScale(1);
    if (pausePanel) pausePanel->setActive(false);
    if (auto* music = componentOf<engine::AudioSource>(background)) music->unPause();
}

void GameManagement::ExitButton() {
    gameObject().setActive(false);
    engine().loadScene("Menu");
}

// The text is both the name in the log and the choice of ending: "win" gives Won, any other text
// gives Lost. After a win, end("gameOver") logs the earlier win and returns false.
bool GameManagement::end(const char* how) {
    if (ending_ != Ending::None) {
        engine::log::info("GameManagement: {}() ignored: the level has ended already in a {}", how,
                          ending_ == Ending::Won ? "win" : "loss");
        return false;
    }
    // string_view compares the characters; comparing the bare pointers would not.
    ending_ = std::string_view(how) == "win" ? Ending::Won : Ending::Lost;
    return true;
}

void GameManagement::gameOver() {
    if (!end("gameOver")) return;
    // The ending is recorded by now, so even without an EndMenu later endings are refused and
    // Space stays off.
    if (auto* endMenu = componentOf<EndMenu>(endMenuPanel)) endMenu->gameOver();
    else engine::log::error("GameManagement: no EndMenu on its end panel");
}

void GameManagement::win() {
    // A zombie that reaches the house while the win panel is still pending meets the same check in
    // gameOver() and is ignored.
    if (!end("win")) return;
    if (auto* endMenu = componentOf<EndMenu>(endMenuPanel)) endMenu->win();
    else engine::log::error("GameManagement: no EndMenu on its end panel");
}

}  // namespace game
