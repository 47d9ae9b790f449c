// The game manager in the real game scene: creation, the camera pan, keys, cautions, loss, win and
// the beginning of the fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/audio_source.h"
#include "core/registry.h"
#include "hud/game_speed.h"
#include "hud/move_camera.h"
#include "io/log.h"
#include "level_play/end_menu.h"
#include "level_play/ui_management.h"
#include "render/sprite.h"
#include "resources/instantiate.h"
#include "resources/resources.h"
#include "session/level_manager.h"
#include "support/game_harness.h"
#include "ui/button.h"
#include "ui/text.h"
#include "waves/zombie_management.h"

namespace {

using game::GameManagement;
using testsupport::GameHarness;

long count(const std::vector<std::string>& v, const std::string& x) { return std::count(v.begin(), v.end(), x); }

// Builds the game scene with its root objects in another order.
void loadGameSceneReordered(GameHarness& g, bool managerFirst) {
    // `j` is a copy, so reordering its objects leaves the loaded scene resource as it was for
    // later loads.
    engine::Json j = *g.engine().resources().loadJson(engine::AssetKind::Scene, "Scenes/GameScene");
    auto& objects = j["objects"];
    // The last object moves to the front and the others keep their order: [A, B, M] becomes [M, A,
    // B]. The list must not be empty.
    if (managerFirst) std::rotate(objects.begin(), objects.end() - 1, objects.end());
    g.scene().clear();
    engine::BuildReport report;
    // ASSERT_TRUE returns from the function it stands in, so this helper has to return void.
    ASSERT_TRUE(engine::buildScene(g.engine(), j, "Scenes/GameScene", report));
    EXPECT_TRUE(report.clean());
    g.frames(1);
}

TEST(GameManagement, CreationSetsUpTheCardPhaseFromTheNewRecordWhateverTheSceneOrder) {
    for (bool managerFirst : {false, true}) {
        SCOPED_TRACE(managerFirst ? "manager first" : "manager last");
        GameHarness g;
        ASSERT_TRUE(g.startLevel(1));  // a different record is published before
        // Level 1 is running by now. Changing the record and building the scene again shows that
        // the set-up reads the new record and keeps nothing of the old level.
        g.session().level = 0;
        // The mixer already holds what level 1 played; clearing it lets the count of 1 below speak
        // for the rebuilt scene alone.
        g.backend().recordingMixer().clear();
        loadGameSceneReordered(g, managerFirst);

        EXPECT_EQ(g.gm().levelController->typeName(), "Level0Controller");
        EXPECT_EQ(g.component<engine::Sprite>("Background").picture.path, "Sprites/Background/Background_One");
        engine::GameObject* layout = g.scene().find("Planting Management");
        ASSERT_TRUE(layout) << "the layout \"Prefabs/PlantingManagement/PlantingManagement_One\" is missing";
        EXPECT_EQ(layout->position(), (engine::Vec3{0, 0, 0}));
        EXPECT_EQ(g.component<engine::Text>("BottomCanvas/Level Name").text, "关卡1-1");
        auto& ui = g.component<game::UIManagement>("UI Management");
        // Opening the card phase is only scheduled at this point. The checks after the one-second
        // wait below see it open.
        EXPECT_TRUE(ui.isInvoking("SelectCardInit"));
        EXPECT_GT(g.at("Main Camera").position().x, 0.95f) << "the camera pans right";
        auto& music = g.component<engine::AudioSource>("Background");
        EXPECT_EQ(music.clip.path, "Sounds/Background/Music_SelectCard");
        EXPECT_TRUE(music.loop);
        EXPECT_EQ(count(g.playedClips(), "Sounds/Background/Music_SelectCard"), 1);

        g.seconds(1);
        EXPECT_TRUE(ui.cardPhaseOpen());
        EXPECT_TRUE(g.at("TopCanvas/MotionPanel-top/Seed Bank/Card Group").activeSelf());
    }
}

TEST(GameManagement, CameraPansRightToItsStopAndBackToTheLawnUnderEitherName) {
    GameHarness g;
    ASSERT_TRUE(g.startLevel(2));
    engine::GameObject& cam = g.at("Main Camera");
    auto& right = g.component<game::moveCamera>("Main Camera");
    g.seconds(0.2);
    // The camera leaves 0.95 at 4 units a second, so 0.2 s brings it to about 1.75. The tolerance
    // of 0.07 allows for less than 0.02 s of movement.
    EXPECT_NEAR(cam.position().x, 0.95f + 4 * 0.2f, 0.07f);
    g.seconds(0.3);
    // The way from 0.95 to 2.35 is 1.4 units, or 0.35 s, and 0.5 s have passed. An exact match
    // therefore shows that the camera is held at its stop.
    EXPECT_FLOAT_EQ(cam.position().x, 2.35f);
    EXPECT_FALSE(right.moveright);
    EXPECT_FALSE(right.enabled());
    const float y = cam.position().y;  // the scene's framing of the lawn

    // The card selection names the camera "Camera" or "Main Camera"; both pan it back.
    for (const char* name : {"Camera", "Main Camera"}) {
        SCOPED_TRACE(name);
        // Each name starts from the right stop again, because the pass before has left the camera
        // back at 0.95.
        cam.setPosition({2.35f, y, -10});
        engine::GameObject* o = g.scene().find(name);
        ASSERT_TRUE(o);
        auto* pan = o->getComponent<game::moveCamera>();
        ASSERT_TRUE(pan);
        // Reaching a stop clears the direction flag and also disables the component, so a new pan
        // needs both set again.
        pan->setEnabled(true);
        pan->moveleft = true;
        g.seconds(0.5);
        EXPECT_FLOAT_EQ(cam.position().x, 0.95f);
        // Only x may change during a pan; y and z must come back exactly as they were set.
        EXPECT_EQ(cam.position().y, y);
        EXPECT_EQ(cam.position().z, -10);
        EXPECT_FALSE(pan->moveleft);
        EXPECT_FALSE(pan->enabled());
    }
}

// Space pauses and, pressed again, does what the pause board's 继续 button does: the time runs again
// at the speed chosen before (2× here), the board hides, the music goes on and the button's click sounds.
TEST(GameManagement, SpaceTogglesThePauseAsTheContinueButtonResumesAndEscapeLeavesWithTimeStillStopped) {
    GameHarness g;
    // The speed is put in the session before the level starts, since the level takes it over from
    // there.
    g.session().gameSpeed = 2;
    ASSERT_TRUE(g.startLevel(2));
    g.seconds(1.05);
    g.gm().awakeAll();
    g.seconds(3);
    // The chosen speed is carried by the number of steps, not by the time scale, which is 1 even
    // at 2×. That is why a pause can set the scale to 0 and resuming can set it to 1 without
    // losing the speed.
    ASSERT_EQ(g.engine().stepsPerStep(), 2);
    auto& music = g.component<engine::AudioSource>("Background");
    engine::GameObject& board = g.at("PanelCanvas/Pause Panel");

    // The second round shows that resuming leaves nothing behind that would keep the next Space
    // from pausing again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        g.press("Space");
        EXPECT_EQ(g.engine().time().timeScale(), 0);
        EXPECT_TRUE(board.activeSelf());
        EXPECT_TRUE(music.isPaused());
        EXPECT_TRUE(g.gm().paused());
        // The harness goes on running frames during a pause while the game clock stands, so the
        // two readings must be exactly equal.
        const double pausedAt = g.engine().time().time();
        g.seconds(1);
        EXPECT_EQ(g.engine().time().time(), pausedAt);

        // The clicks are counted while the board is up, so the one extra click can only come from
        // resuming.
        const long clicks = count(g.playedClips(), "Sounds/UI/buttonclick");
        g.press("Space");
        EXPECT_EQ(g.engine().time().timeScale(), 1);
        EXPECT_EQ(g.engine().stepsPerStep(), 2) << "the chosen speed is kept";
        EXPECT_FALSE(board.activeSelf());
        EXPECT_FALSE(music.isPaused());
        EXPECT_FALSE(g.gm().paused());
        EXPECT_EQ(count(g.playedClips(), "Sounds/UI/buttonclick"), clicks + 1) << "the 继续 button's click sounds";
        g.seconds(0.5);
        EXPECT_GT(g.engine().time().time(), pausedAt);
    }

    // Paused by Space, resumed by the button: the next Space pauses again.
    g.press("Space");
    g.at("PanelCanvas/Pause Panel/Board/Continue Button").getComponent<engine::Button>()->click();
    EXPECT_EQ(g.engine().time().timeScale(), 1);
    // Pause state has to be shared between the key and the button. If the key kept a toggle of its
    // own, this press would count as a resume and time would run on.
    g.press("Space");
    EXPECT_EQ(g.engine().time().timeScale(), 0);

    g.press("Escape");
    EXPECT_EQ(g.engine().sceneName(), "Menu");
    // The stopped time scale outlives the change of scene, so code that runs after leaving a
    // paused level cannot count on it being 1.
    EXPECT_EQ(g.engine().time().timeScale(), 0);
}

// Once a level has ended, Space pauses nothing: the loss stops time for good and Space does not let
// it run again; after a win time runs on behind the award, and no pause board opens over it.
TEST(GameManagement, SpaceDoesNothingOnceTheLevelHasEnded) {
    for (bool won : {false, true}) {
        SCOPED_TRACE(won ? "won" : "lost");
        GameHarness g;
        ASSERT_TRUE(g.startLevel(2));
        g.gm().awakeAll();
        g.seconds(1);
        won ? g.gm().win() : g.gm().gameOver();
        // Two presses, each checked: a toggle that still worked would pause a won level on the
        // first press and undo it on the second, so a check after both would miss it.
        for (int i = 0; i < 2; ++i) {
            g.press("Space");
            EXPECT_EQ(g.engine().time().timeScale(), won ? 1 : 0);
            EXPECT_FALSE(g.at("PanelCanvas/Pause Panel").activeSelf());
        }
    }
}

TEST(GameManagement, EveryCautionClosesWithTheFirstPendingRoutine) {
    GameHarness g;
    ASSERT_TRUE(g.startLevel(3));
    engine::GameObject& panel = g.at("MiddleCanvas/Caution");
    auto& text = g.component<engine::Text>("MiddleCanvas/Caution/Caution Text");

    // Timeline of the test: the first caution opens at 0 s and closes at 10 s, the second opens at
    // 8 s and would close at 13 s, the third opens at 10.1 s and would close at 15.1 s.
    g.gm().caution("第一条", 10);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(text.text, "第一条");
    g.seconds(8);
    // A new caution replaces the text but does not cancel the routine that is already waiting, so
    // the panel still closes at the first one's time.
    g.gm().caution("第二条", 5);
    EXPECT_EQ(text.text, "第二条");
    g.seconds(1.9);
    EXPECT_TRUE(panel.activeSelf());
    g.seconds(0.2);
    EXPECT_FALSE(panel.activeSelf()) << "the first caution's routine closes the panel at 10 s";

    // The second routine is still pending and closes a caution shown after it.
    g.gm().caution("第三条");
    g.seconds(2.8);
    EXPECT_TRUE(panel.activeSelf());
    g.seconds(0.3);
    EXPECT_FALSE(panel.activeSelf()) << "closed at 13 s by the second caution's routine, not 5 s after the third";

    // This takes the clock from 13.2 s to 15.7 s, beyond 15.1 s. With no routine left waiting, the
    // next caution shows its own default length of five seconds.
    g.seconds(2.5);  // past the third caution's own routine
    g.gm().caution("默认五秒");
    g.seconds(4.9);
    EXPECT_TRUE(panel.activeSelf());
    g.seconds(0.2);
    EXPECT_FALSE(panel.activeSelf());

    // A press on the panel closes it at once.
    g.gm().caution("按一下");
    panel.getComponent<engine::Button>()->click();
    EXPECT_FALSE(panel.activeSelf());
}

TEST(GameManagement, GameOverStopsTimeAndShowsTheLossOnce) {
    GameHarness g;
    ASSERT_TRUE(g.startLevel(2));
    g.gm().awakeAll();
    g.seconds(1);
    g.gm().gameOver();
    EXPECT_EQ(g.engine().time().timeScale(), 0);
    EXPECT_TRUE(g.at("PanelCanvas/End Panel").activeSelf());
    EXPECT_TRUE(g.at("PanelCanvas/End Panel/Lose Image").activeSelf());
    EXPECT_FALSE(g.at("PanelCanvas/End Panel/Win Image").activeSelf());
    EXPECT_TRUE(g.at("PanelCanvas/End Panel/Exit Button").activeSelf());
    EXPECT_FALSE(g.component<engine::AudioSource>("Background").isPlaying());
    EXPECT_EQ(count(g.playedClips(), "Sounds/UI/loseMusic"), 1);

    // Frames still run while the time scale is 0, so the second gameOver comes in a later frame,
    // as it would from another zombie reaching the house.
    g.frames(1);
    g.gm().gameOver();
    g.frames(1);
    EXPECT_EQ(count(g.playedClips(), "Sounds/UI/loseMusic"), 1) << "a second zombie does not restart the lose music";
}

TEST(GameManagement, WinIsSavedAtOnceAndShownFiveSecondsLater) {
    GameHarness g;
    // The save file is set up before the level starts, because win() writes to it and the checks
    // below read from it.
    game::LevelManager::InitializeSaveFile(game::LevelManager::dataName, g.engine().resources());
    ASSERT_TRUE(g.startLevel(205));
    g.gm().awakeAll();
    // Without this precondition a level already marked as passed would make the check after win()
    // prove nothing.
    ASSERT_FALSE(game::LevelManager::passed(205));
    g.gm().win();
    EXPECT_TRUE(game::LevelManager::passed(205)) << "kept under the level played, not the record's 204";
    EXPECT_FALSE(game::LevelManager::passed(204));
    // 4.9 s and then 5.1 s after the win bracket the five-second delay from both sides.
    g.seconds(4.9);
    EXPECT_FALSE(g.at("PanelCanvas/End Panel").activeSelf());
    g.seconds(0.2);
    EXPECT_TRUE(g.at("PanelCanvas/End Panel").activeSelf());
    EXPECT_TRUE(g.at("PanelCanvas/End Panel/Win Image").activeSelf());
    EXPECT_FALSE(g.at("PanelCanvas/End Panel/Lose Image").activeSelf());
    // After a win the way back goes through the award and its own menu button, so the exit button
    // of the loss stays hidden.
    EXPECT_FALSE(g.at("PanelCanvas/End Panel/Exit Button").activeSelf());
    EXPECT_EQ(g.engine().time().timeScale(), 1) << "the lawn keeps running behind the win panel";

    // Pressing the award: the win music and the award animation, which leads back to the menu.
    g.component<game::EndMenu>("PanelCanvas/End Panel").ClickWin();
    EXPECT_FALSE(g.component<engine::AudioSource>("Background").isPlaying());
    EXPECT_EQ(count(g.playedClips(), "Sounds/UI/winMusic"), 1);
    // The menu button is reached through the award animation, so the test gives it three seconds
    // and then asserts that the button is active before pressing it.
    g.seconds(3);
    engine::GameObject& back = g.at("PanelCanvas/End Panel/Win Image/Menu Button");
    ASSERT_TRUE(back.activeInHierarchy());
    back.getComponent<engine::Button>()->click();
    g.frames(1);
    EXPECT_EQ(g.engine().sceneName(), "Menu");
}

TEST(GameManagement, LeavingBeforeTheWinPanelKeepsTheLevelPassed) {
    GameHarness g;
    game::LevelManager::InitializeSaveFile(game::LevelManager::dataName, g.engine().resources());
    ASSERT_TRUE(g.startLevel(13));
    g.gm().win();
    // Two seconds is well short of the five the panel needs, so the pass found below must have
    // been saved by win() itself and not when the panel is shown.
    g.seconds(2);
    g.press("Escape");
    EXPECT_EQ(g.engine().sceneName(), "Menu");
    EXPECT_TRUE(game::LevelManager::passed(13));
}

// A level ends once: the first of win() and gameOver() stands, later endings are logged and ignored.
TEST(GameManagement, TheFirstEndingStandsAndLaterOnesAreIgnoredWithALogLine) {
    // The four cases cover each order of two endings. Each has its own level number, so a pass
    // saved by one case cannot answer for another.
    struct Case {
        int level;
        bool firstWin, secondWin;
    } cases[] = {{200, true, false}, {201, true, true}, {202, false, true}, {203, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.firstWin ? "win" : "gameOver") + " then " + (c.secondWin ? "win" : "gameOver"));
        GameHarness g;
        game::LevelManager::InitializeSaveFile(game::LevelManager::dataName, g.engine().resources());
        ASSERT_TRUE(g.startLevel(c.level));
        g.gm().awakeAll();
        auto end = [&](bool win) { win ? g.gm().win() : g.gm().gameOver(); };
        end(c.firstWin);
        g.seconds(3);
        // Capturing starts after the first ending, so the line that is found belongs to the
        // second.
        engine::log::Capture logs;
        end(c.secondWin);
        EXPECT_TRUE(logs.contains("the level has ended already")) << "the later ending is logged";
        // 3 + 2.1 = 5.1 s, just past the delay of a first win, so its panel is up by now.
        g.seconds(2.1);

        EXPECT_EQ(g.gm().won(), c.firstWin);
        EXPECT_EQ(g.gm().lost(), !c.firstWin);
        EXPECT_EQ(game::LevelManager::passed(c.level), c.firstWin);
        EXPECT_EQ(g.engine().time().timeScale(), c.firstWin ? 1 : 0);
        EXPECT_TRUE(g.at("PanelCanvas/End Panel").activeSelf());
        EXPECT_EQ(g.at("PanelCanvas/End Panel/Win Image").activeSelf(), c.firstWin);
        EXPECT_EQ(g.at("PanelCanvas/End Panel/Lose Image").activeSelf(), !c.firstWin);
        // A loss followed by another loss must still play the music only once.
        EXPECT_EQ(count(g.playedClips(), "Sounds/UI/loseMusic"), c.firstWin ? 0 : 1);
        // A second win accepted at 3 s would not show its panel before 8 s, and after a loss time
        // stands still and it would never come. Looking at the pending call finds it in both
        // cases.
        EXPECT_FALSE(g.component<game::EndMenu>("PanelCanvas/End Panel").isInvoking("win_real"))
            << "no second win panel is on its way";
    }
}

// Records what the beginning of the fight has done by the time it reaches each step.
class FightProbe : public engine::Component {
public:
    // The log is static because the test never holds the probe itself. It is shared by all probes
    // and outlives them, so a test has to clear it before use.
    static inline std::vector<std::string> log;
    static void describe(engine::TypeBuilder<FightProbe>&) {}
    // onEnable runs when the listed object is activated, so the entry is a snapshot of how far
    // awakeAll had got at that moment.
    void onEnable() override { log.push_back("awake list: " + state()); }

private:
    // The flags are written as 0 or 1. The lookups are not checked, so the probe works only in a
    // scene that holds the game manager, the left panel and the mowers.
    std::string state() {
        engine::Scene& s = gameObject().scene();
        auto* gm = s.find("Game Management")->getComponent<GameManagement>();
        return "left " + std::to_string(s.findPath("BottomCanvas/MotionPanel-left")->activeSelf()) + ", mowers " +
               std::to_string(s.find("Mowers")->childCount()) + ", action " +
               std::to_string(gm->levelController->isInvoking("caution"));
    }
};

TEST(GameManagement, AwakeAllBeginsTheFightInOrderAndOnlyOnce) {
    GameHarness g;
    g.engine().registry().add<FightProbe>("FightProbe");
    FightProbe::log.clear();
    ASSERT_TRUE(g.startLevel(0));
    engine::GameObject& listed = g.scene().createObject("Listed");
    // The object is made inactive before the probe is added. Otherwise onEnable would run at once
    // and log a state from before the fight.
    listed.setActive(false);
    listed.addComponent<FightProbe>();
    g.gm().awakeList.push_back(&listed);
    auto& waves = g.component<game::ZombieManagement>("Zombie Management");
    EXPECT_FALSE(g.at("BottomCanvas/MotionPanel-left").activeSelf());

    g.gm().awakeAll();
    EXPECT_TRUE(g.gm().fightBegun());
    EXPECT_TRUE(g.at("Captions/Caption").activeSelf());
    // The entry gives the order: the tool panel is up and the three mowers are placed before the
    // awake list is woken, while the level's action is scheduled only afterwards.
    EXPECT_EQ(FightProbe::log, (std::vector<std::string>{"awake list: left 1, mowers 3, action 0"}));
    EXPECT_TRUE(waves.isInvoking("enterTimeNode")) << "the waves' first delay runs";
    EXPECT_TRUE(g.gm().levelController->isInvoking("caution"));

    // The capture opens before the repeated call and stays open while the action runs, so an
    // action scheduled twice would leave two lines.
    engine::log::Capture logs;
    g.gm().awakeAll();
    g.seconds(3);
    EXPECT_EQ(g.at("Mowers").childCount(), 3u);
    EXPECT_EQ(FightProbe::log.size(), 1u);
    long actions = std::count_if(logs.lines().begin(), logs.lines().end(),
                                 [](const std::string& l) { return l.find("action \"caution\" runs") != std::string::npos; });
    EXPECT_EQ(actions, 1) << "the level's action is scheduled once";
    g.seconds(20);  // past the first node, which sends one zombie
    // Waves activated twice would each reach their first node and send two zombies in all.
    EXPECT_EQ(waves.zombieNum_now, 1) << "the waves were activated once";
}

}  // namespace

namespace {

// The automation's way out of the card phase is the selection panel's confirm: the panel slides
// down and its lower stop begins the fight; pressing on changes nothing.
TEST(GameManagementCardPhase, ConfirmingSlidesThePanelDownAndItsLowerStopBeginsTheFight) {
    testsupport::GameHarness h;
    ASSERT_TRUE(h.startLevel(2));
    h.seconds(1.5);
    auto& ui = h.component<game::UIManagement>("UI Management");
    ASSERT_TRUE(ui.cardPhaseOpen());
    engine::GameObject* panel = h.scene().find("SelectCard(Clone)");
    ASSERT_NE(panel, nullptr) << "the selection panel is up";
    // The position is noted while the camera still stands to the right, so that the return to the
    // lawn can be checked without knowing the exact stops.
    float panned = h.at("Main Camera").position().x;

    ui.startFight();
    h.frames(1);
    // The second confirm comes while the panel is already moving. It must neither begin the fight
    // early nor disturb the slide.
    ui.startFight();
    EXPECT_FALSE(h.gm().fightBegun()) << "the panel slides down first";
    h.seconds(1.5);
    EXPECT_TRUE(h.gm().fightBegun());
    EXPECT_EQ(h.scene().find("SelectCard(Clone)"), nullptr) << "the panel went with its lower stop";
    EXPECT_LT(h.at("Main Camera").position().x, panned) << "the camera pans back to the lawn";
}

}  // namespace
