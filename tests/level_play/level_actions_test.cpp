// The levels' one-off actions in the real game, 2.75 s into the fight: the hints and how long they
// stay, the second level's free pea roots, and the custom level's free cards and row buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/lawn_commands.h"
#include "app/selection_commands.h"
#include "app/sun_commands.h"
#include "cards/card.h"
#include "core/game_object.h"
#include "core/scene.h"
#include "lawn/lawn_game.h"
#include "lawn/plant.h"
#include "lawn/plant_grid.h"
#include "level_play/game_management.h"
#include "render/sprite.h"
#include "cards/sun_number.h"
#include "support/game_harness.h"
#include "support/scripted_game.h"
#include "ui/text.h"
#include "zombies/zombie.h"

namespace {

using lawntest::LawnGame;

// The caution panel's text while it shows, else "".
std::string cautionShown(testsupport::GameHarness& g) {
    engine::GameObject* panel = g.gm().Caution.get();
    if (!panel || !panel->activeSelf()) return "";
    return panel->child(0)->getComponent<engine::Text>()->text;
}

TEST(LevelActions, EachHintShowsAfterTwoPointSevenFiveSecondsForItsTime) {
    struct Case {
        int level;
        const char* hint;
        double seconds;
    } cases[] = {
        {0, "请在同一格连续种下三个豌豆根", 10},
        {1, "阳光足够时可以直接将头种在地上", 10},
        {2, "尝试将不同的头种在坚果上", 10},
        {4, "W，S转动方向，数字1-4切换武器！", 10},
        {14, "他正在凝视你", 5},
        {101, "所有植物无消耗无冷却", 5},
    };
    testsupport::GameHarness g;
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        ASSERT_TRUE(g.startLevel(c.level));
        g.gm().awakeAll();
        g.seconds(2.7);
        EXPECT_EQ(cautionShown(g), "") << "not before 2.75 s";
        g.seconds(0.1);
        EXPECT_EQ(cautionShown(g), c.hint);
        g.seconds(c.seconds - 0.2);
        EXPECT_EQ(cautionShown(g), c.hint);
        g.seconds(0.4);
        EXPECT_EQ(cautionShown(g), "");
    }
}

// Free, whatever card the player holds; a first cell the player planted already keeps its plant.
TEST(LevelActions, TheSecondLevelGrantsTwoThreeSocketPeaRootsWithoutChargingTheCardInHand) {
    LawnGame g(1);
    ASSERT_EQ(g.rootName(1, 0), "") << "the gift is still to come";
    g.setSun(500);
    g.run("card WallNut\ncell 3 0\nwait 0.1");
    ASSERT_EQ(g.rootName(3, 0), "WallNut");
    g.hold(lawntest::rootCard("PeaRoot", 50));
    int sun = g.sun();
    g.run("wait 2.75");
    EXPECT_EQ(g.rootName(1, 0), "PeaRoot2");
    EXPECT_EQ(g.root(1, 0)->heads.size(), 4u);
    EXPECT_EQ(g.rootName(3, 0), "WallNut") << "the player's plant stays";
    EXPECT_EQ(g.sun(), sun) << "a gift costs nothing";
    EXPECT_TRUE(g.played("Sounds/UI/SeedAndShovelBank/plant"));
}

// A gift, whatever card the player holds; the line that ends the level moves once, up to the tower,
// and shows; the shovel panel goes.
TEST(LevelActions, TheTowerLevelPlantsItsTowerFreeAndBringsTheLineUpToIt) {
    LawnGame g(4);
    engine::GameObject* line = g.scene().find("GameOverLine");
    const float lineX = line->position().x;
    engine::GameObject* layout = g.scene().find("Planting Management");
    game::PlantGrid* stand = layout->child(1)->child(0)->getComponent<game::PlantGrid>();
    ASSERT_FALSE(stand->havePlanted) << "the tower is still to come";
    g.setSun(300);
    g.hold(lawntest::rootCard("PeaRoot", 50));
    g.run("wait 2.75");
    ASSERT_TRUE(stand->havePlanted);
    EXPECT_EQ(stand->nowPlant->name(), "Tower");
    EXPECT_EQ(g.sun(), 300) << "a gift costs nothing";
    EXPECT_NEAR(line->position().x, lineX + 1.7f, 1e-4);
    EXPECT_TRUE(line->getComponent<engine::Sprite>()->enabled());
    EXPECT_FALSE(g.scene().findPath("BottomCanvas/MotionPanel-left")->activeSelf());
    g.run("wait 20");
    EXPECT_NEAR(line->position().x, lineX + 1.7f, 1e-4) << "moved once";
}

// The seed cards are the player's picks, made by the start captions just before the action.
TEST(LevelActions, TheCustomLevelMakesEveryCardFreeAndShowsTheRowButtons) {
    testsupport::ScriptedGame r;
    app::addSelectionCommands(*r.runner);
    app::addLawnCommands(*r.runner);
    app::addSunCommands(*r.runner);
    ASSERT_TRUE(r.runner->run("level 101\npick PeaRoot\nuntil fight\nwait 2.7")) << r.runner->error();
    engine::GameObject* panel = r.g.scene().find("MiddleCanvas")->child(1);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    ASSERT_TRUE(r.runner->run("sun 0\nwait 0.1")) << r.runner->error();  // and no sun at all
    EXPECT_TRUE(panel->activeSelf());
    engine::GameObject* group = r.g.scene().find("Card Group");
    ASSERT_EQ(group->children().size(), 1u);
    game::Card* card = group->child(0)->getComponent<game::Card>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->sunText->text, "0");
    EXPECT_TRUE(card->sunEnough);
    // Planted twice at once, with no sun: no cost and no cooling.
    ASSERT_TRUE(r.runner->run("card PeaRoot 0.1\ncell 1 1\ncard PeaRoot 0.1\ncell 3 1\nwait 0.1")) << r.runner->error();
    int roots = 0;
    for (game::PlantGrid* cell : r.g.scene().find("Planting Management")->getComponentsInChildren<game::PlantGrid>())
        roots += cell->havePlanted;
    EXPECT_EQ(roots, 2);
    EXPECT_EQ(r.g.session().nowSun, 0);

    // Each row button sends a zombie down its own row.
    for (int row : {0, 4}) {
        r.g.click(r.g.screenPointOf("MiddleCanvas/Zombie Gene Panel/Row " + std::to_string(row)));
        r.g.frames(1);
    }
    std::vector<int> rows;
    for (game::Zombie* z : r.g.scene().find("Zombie Management")->getComponentsInChildren<game::Zombie>()) rows.push_back(z->pos_row);
    EXPECT_EQ(rows, (std::vector<int>{0, 4}));
}

}  // namespace
