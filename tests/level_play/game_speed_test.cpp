// The game's speed in a level: the button beside the pause button and the key F cycle 1×, 2× and
// 3× (the window's fixed steps per step of real time); the choice outlasts the level, and the menu
// and the card phase run at the normal speed.
#include <gtest/gtest.h>

#include "hud/game_speed.h"
#include "support/game_harness.h"
#include "ui/text.h"

namespace {

using testsupport::GameHarness;

constexpr const char* kSpeedButton = "TopCanvas/Pause Button/Speed Button";

// From the card phase into the fight, with the fight's interface (the pause and speed buttons) shown.
void toFight(GameHarness& g) {
    g.seconds(1.05);
    g.gm().awakeAll();
    g.seconds(3);
    ASSERT_TRUE(g.at(kSpeedButton).activeInHierarchy());
}

std::string label(GameHarness& g) { return g.component<engine::Text>(std::string(kSpeedButton) + "/Speed Label").text; }

TEST(GameSpeed, TheButtonAndFCycleTheSpeedWhichOutlastsTheLevelButNotTheMenu) {
    GameHarness g;
    ASSERT_TRUE(g.startLevel(2));
    EXPECT_EQ(g.engine().stepsPerStep(), 1) << "the card phase runs at the normal speed";
    toFight(g);
    EXPECT_EQ(label(g), "1×");

    struct Step {
        bool byKey;
        int speed;
    } steps[] = {{true, 2}, {false, 3}, {true, 1}, {false, 2}};
    for (const Step& s : steps) {
        if (s.byKey) g.press("F");
        else g.click(g.screenPointOf(kSpeedButton));
        EXPECT_EQ(g.engine().stepsPerStep(), s.speed) << (s.byKey ? "key F" : "button");
        EXPECT_EQ(label(g), game::GameSpeed::labelFor(s.speed));
    }

    // Paused at 2×, game time stands still: more steps of a stopped clock are still a stopped clock.
    g.press("Space");
    const double pausedAt = g.engine().time().time();
    g.frames(30);
    EXPECT_EQ(g.engine().time().time(), pausedAt);
    g.gm().gameContinue();

    g.press("Escape");
    g.frames(1);
    EXPECT_EQ(g.engine().sceneName(), "Menu");
    EXPECT_EQ(g.engine().stepsPerStep(), 1) << "the menu runs at the normal speed";

    ASSERT_TRUE(g.startLevel(3));
    toFight(g);
    EXPECT_EQ(g.engine().stepsPerStep(), 2) << "the player's choice is kept for the next fight";
    EXPECT_EQ(label(g), "2×");
}

}  // namespace
