// The level lists: which levels show, which are locked, and the loop from a win back to the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_play/game_management.h"
#include "menu/menu_game.h"
#include "resources/resources.h"
#include "ui/text.h"

namespace {

using menutest::MenuGame;
using menutest::ShownLevel;

// Adventure levels 0..3 passed, passed, not, not; a mini-game and a challenge level, neither passed.
const char* kProgress = R"({"info": [
  {"Name": "A", "Plant": "PeaHead", "Level": 0, "Pass": true},
  {"Name": "B", "Plant": "WallNut", "Level": 1, "Pass": true},
  {"Name": "C", "Plant": "SplitPeaHead", "Level": 2, "Pass": false},
  {"Name": "Mini", "Plant": "PeaRoot", "Level": 100, "Pass": false},
  {"Name": "D", "Plant": "SnowPeaHead", "Level": 3, "Pass": false},
  {"Name": "Ch", "Plant": "PeaHead", "Level": 200, "Pass": false}
]})";

TEST(MenuLevelList, AdventureLocksEveryLevelAfterTheFirstNotPassed) {
    MenuGame m(kProgress);
    m.press("Canvas/MainScene/Adventure");
    EXPECT_EQ(m.shownList(), (std::vector<ShownLevel>{
                                 {0, true, true, false},
                                 {1, true, true, false},
                                 {2, true, false, false},
                                 {3, false, false, true},
                             }));
    EXPECT_EQ(m.g().component<engine::Text>("Canvas/AdvPanel/Mode").text, "冒险模式");
    // The locked button takes no press: the menu stays.
    m.pressLevel(3);
    EXPECT_EQ(m.g().engine().sceneName(), "Menu");
}

TEST(MenuLevelList, MiniGameAndChallengeListsNeverLock) {
    // Nothing passed: the adventure locks from its second level on, the other lists not at all.
    MenuGame m(R"({"info": [
      {"Name": "A", "Plant": "PeaHead", "Level": 0, "Pass": false},
      {"Name": "B", "Plant": "WallNut", "Level": 1, "Pass": false},
      {"Name": "M1", "Plant": "PeaRoot", "Level": 100, "Pass": false},
      {"Name": "M2", "Plant": "PeaRoot", "Level": 102, "Pass": false},
      {"Name": "C1", "Plant": "PeaHead", "Level": 200, "Pass": false},
      {"Name": "C2", "Plant": "PeaHead", "Level": 205, "Pass": true}
    ]})");
    m.press("Canvas/MainScene/Adventure");
    ASSERT_EQ(m.shownList().size(), 2u);
    EXPECT_FALSE(m.shownList()[1].playable);
    m.press("Canvas/AdvPanel/AdvClose");
    m.press("Canvas/MainScene/MiniGame");
    EXPECT_EQ(m.shownList(), (std::vector<ShownLevel>{{100, true, false, false}, {102, true, false, false}}));
    EXPECT_EQ(m.g().component<engine::Text>("Canvas/AdvPanel/Mode").text, "迷你游戏");
    m.press("Canvas/AdvPanel/AdvClose");
    m.press("Canvas/MainScene/Challenge");
    EXPECT_EQ(m.shownList(), (std::vector<ShownLevel>{{200, true, false, false}, {205, true, true, false}}));
}

// The progress is the player's file: a level the game does not have stays locked, and a plant name
// that tries to leave the pictures' folder shows no picture.
TEST(MenuLevelList, AnEditedProgressCannotStartAnUnknownLevelNorReachOutsideTheAssets) {
    MenuGame m(R"({"info": [
      {"Name": "A", "Plant": "PeaHead", "Level": 0, "Pass": true},
      {"Name": "Edited", "Plant": "../../../../etc/passwd", "Level": 77, "Pass": true},
      {"Name": "B", "Plant": "WallNut", "Level": 1, "Pass": false}
    ]})");
    m.press("Canvas/MainScene/Adventure");
    std::vector<ShownLevel> shown = m.shownList();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].level, 77);
    EXPECT_FALSE(shown[1].playable);
    EXPECT_TRUE(shown[1].locked);
    m.pressLevel(77);
    EXPECT_EQ(m.g().engine().sceneName(), "Menu");
    EXPECT_FALSE(m.g().engine().resources().exists(engine::AssetKind::Sprite, "Sprites/Plants/../../../../etc/passwd"));
}

TEST(MenuLevelList, TheShippedProgressOpensOnlyTheFirstAdventureLevel) {
    MenuGame m;
    m.press("Canvas/MainScene/Adventure");
    std::vector<ShownLevel> shown = m.shownList();
    ASSERT_EQ(shown.size(), 15u);
    EXPECT_EQ(shown[0], (ShownLevel{0, true, false, false}));
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_TRUE(shown[i].locked && !shown[i].playable) << "level " << shown[i].level;
}

TEST(MenuLevelList, AWinShowsPassedAndUnlocksTheNextLevelAtTheNextOpening) {
    MenuGame m;
    m.press("Canvas/MainScene/Adventure");
    m.pressLevel(0);
    ASSERT_EQ(m.g().engine().sceneName(), "GameScene");
    EXPECT_EQ(m.g().session().level, 0);
    // Paused, won (the win is kept at once), then left by Escape: the menu comes up with time still
    // stopped.
    m.g().press("Space");
    ASSERT_EQ(m.g().engine().time().timeScale(), 0.f);
    m.g().gm().win();
    m.g().frames(1);
    m.escapeToMenu();
    ASSERT_EQ(m.g().engine().sceneName(), "Menu");
    EXPECT_EQ(m.g().engine().time().timeScale(), 0.f);
    EXPECT_FALSE(m.g().engine().quitRequested());

    m.press("Canvas/MainScene/Adventure");
    std::vector<ShownLevel> shown = m.shownList();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0], (ShownLevel{0, true, true, false}));
    EXPECT_EQ(shown[1], (ShownLevel{1, true, false, false}));
    EXPECT_EQ(shown[2], (ShownLevel{2, false, false, true}));
    // The level button sets time going again.
    m.pressLevel(1);
    ASSERT_EQ(m.g().engine().sceneName(), "GameScene");
    EXPECT_EQ(m.g().session().level, 1);
    EXPECT_EQ(m.g().engine().time().timeScale(), 1.f);
}

}  // namespace
