// GameManagement: the controller of the game scene, on the scene object "Game Management".
// Guarantees:
//  - Its creation hook turns the session's level into a running card phase, in this order: the level
//    script "Level" + level + "Controller" is created on this object and publishes the level's record;
//    the background shows the level's lawn; the planting layout is created as "Planting Management";
//    the level interface shows the name and schedules the card phase; the camera pans right; the
//    card-phase music plays. The components it calls need not have run their own creation hooks.
//    A level whose script cannot publish a record (none registered, or its record file missing or
//    malformed) stops there: no lawn, no card phase, one log line saying why.
//  - awakeAll() begins the fight once; later calls do nothing.
//  - A level ends once: the first of gameOver() and win() stands; every later call of either is
//    logged and ignored, so a won level never shows the loss panel nor a second win panel.
//  - gameOver() stops time and shows the loss panel.
//  - win() marks the level passed at once and shows the win panel 5 s of game time later.
//  - Escape loads "Menu" at once. Space pauses, and while paused resumes by pressing the pause board's
//    continue button, so the key does whatever that button does; once the level is lost, Space does
//    nothing (the loss has stopped time for good). Leaving keeps the time scale.
//  - Every caution starts its own closing routine and none is cancelled: the panel closes when the
//    first pending one ends, even if a later text is showing.
#pragma once

#include <string>
#include <vector>

#include "core/component.h"
#include "level_play/level_controller.h"
#include "session/game_events.h"
#include "session/level_data.h"
#include "time/routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class GameManagement : public engine::Component {
public:
    static constexpr float kDefaultCautionSeconds = 5;
    static constexpr const char* kCardPhaseMusic = "Music_SelectCard";
    static constexpr float kMowerX = -3.2f;

    engine::Ref<LevelController> levelController;
    std::vector<engine::Ref<engine::GameObject>> awakeList;  // inactive until the fight begins, in order
    engine::Ref<engine::GameObject> endMenuPanel;     // carries EndMenu
    engine::Ref<engine::GameObject> background;       // lawn picture, BGMusicControl and the music source
    engine::Ref<engine::GameObject> zombieManagement; // the wave controller's object
    engine::Ref<engine::GameObject> uiManagement;     // carries UIManagement
    engine::Ref<engine::GameObject> pausePanel;
    engine::Ref<engine::GameObject> moveCamera;       // the camera, carrying the moveCamera component
    engine::Ref<engine::GameObject> motionLeft;       // a panel kept inactive until the fight begins
    engine::Ref<engine::GameObject> Caution;          // caution panel; its first child has the Text

    static void describe(engine::TypeBuilder<GameManagement>& t);

    void awake() override;
    void onDestroy() override;
    void update() override;

    void caution(const std::string& text);
    void caution(const std::string& text, float seconds);
    void awakeAll();
    void gamePause();
    void gameContinue();
    void ExitButton();
    void gameOver();
    void win();

    bool fightBegun() const { return fightBegun_; }
    bool lost() const { return ending_ == Ending::Lost; }
    bool won() const { return ending_ == Ending::Won; }
    bool paused() const { return paused_; }

private:
    bool createLevelScript();
    void showBackground();
    void createPlantingLayout();
    void placeMowers();
    void activateWaves();
    // What Space does while paused: the pause board's continue button, or gameContinue() without one.
    void resume();
    engine::Routine CloseCautionAfterDelay(float delay);
    // Records the level's ending; false (logged) when it has ended already.
    bool end(const char* how);

    GameEvents::Subscription reachedHouse_, wavesCleared_, cautionAsked_, fightInterface_, selectionAway_;
    bool fightBegun_ = false;
    bool paused_ = false;  // between gamePause() and gameContinue()
    enum class Ending { None, Won, Lost };
    Ending ending_ = Ending::None;
};

}  // namespace game
