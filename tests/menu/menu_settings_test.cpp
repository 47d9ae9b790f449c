// The settings panel (difficulty and music volume), their hand-over to the game scene and back, and
// Escape in the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/audio_source.h"
#include "level_play/game_management.h"
#include "menu/menu_game.h"
#include "ui/button.h"
#include "ui/slider.h"
#include "ui/text.h"
#include "waves/zombie_management.h"

namespace {

using menutest::MenuGame;

// Paths are kept, not references: the tests look a component up again after a trip through a
// level, when the menu has been left and opened anew.
constexpr const char* kDifficulty = "Canvas/SetPanel/DifficultySlider";
constexpr const char* kDifficultyText = "Canvas/SetPanel/DifficultyText";
constexpr const char* kMusic = "Canvas/SetPanel/MusicSlider";

// The bands are 0.2 wide and a border belongs to the band above it: 0.19 gives 1, 0.2 gives 2 and
// 0.8 already gives 5. Counting whole fifths and adding one would turn 1.0 into 6, so the right
// end is tried twice, after a low value and after a high one.
TEST(MenuSettings, TheDifficultySliderPicksFiveBandsWithTheRightEndTheHardest) {
    MenuGame m;
    m.press("Canvas/MainScene/Settings");
    auto& slider = m.g().component<engine::Slider>(kDifficulty);
    struct Case {
        float value;
        int difficulty;
    };
    // 1.0 straight after 0.65: the right end is 5, not the difficulty before it.
    for (Case c : {Case{0.0f, 1}, Case{0.19f, 1}, Case{0.2f, 2}, Case{0.45f, 3}, Case{0.65f, 4}, Case{1.0f, 5},
                   Case{0.8f, 5}, Case{0.99f, 5}, Case{1.0f, 5}}) {
        // A frame runs before the checks, so the session and the label need not follow within the
        // call itself.
        slider.setValue(c.value);
        m.g().frames(1);
        EXPECT_EQ(m.g().session().difficulty, c.difficulty) << "at " << c.value;
        EXPECT_EQ(m.g().component<engine::Text>(kDifficultyText).text, "难度" + std::to_string(c.difficulty)) << "at " << c.value;
    }
}

// 0.95 lies inside the fifth band, away from both 0.8 and 1.0. A slider put back from the number 5
// alone, at either end of the band, would fail here: the position itself has to survive the level.
TEST(MenuSettings, DifficultyFiveAtNinetyFiveHundredthsComesBackThere) {
    MenuGame m;
    m.press("Canvas/MainScene/Settings");
    // The main screen's buttons wait behind the panel.
    EXPECT_FALSE(m.g().component<engine::Button>("Canvas/MainScene/Adventure").interactable);
    m.g().component<engine::Slider>(kDifficulty).setValue(0.95f);
    m.g().frames(1);
    EXPECT_EQ(m.g().session().difficulty, 5);
    EXPECT_EQ(m.g().component<engine::Text>(kDifficultyText).text, "难度5");
    // The panel has to close first, because the way into the level goes through a button it holds
    // back.
    m.press("Canvas/SetPanel/SetClose");
    EXPECT_TRUE(m.g().component<engine::Button>("Canvas/MainScene/Adventure").interactable);

    m.press("Canvas/MainScene/Adventure");
    m.pressLevel(0);
    ASSERT_EQ(m.g().engine().sceneName(), "GameScene");
    EXPECT_EQ(m.g().session().difficulty, 5);
    m.escapeToMenu();
    ASSERT_EQ(m.g().engine().sceneName(), "Menu");
    EXPECT_FLOAT_EQ(m.g().component<engine::Slider>(kDifficulty).value(), 0.95f);
    // Opening the panel again must neither reset the label nor write another difficulty into the
    // session.
    m.press("Canvas/MainScene/Settings");
    EXPECT_EQ(m.g().component<engine::Text>(kDifficultyText).text, "难度5");
    EXPECT_EQ(m.g().session().difficulty, 5);
}

TEST(MenuSettings, TheMusicVolumeCarriesIntoALevelAndALevelsVolumeIntoTheNext) {
    MenuGame m;
    // Looks the source up at each call, since it is used both before and after the level.
    auto menuMusic = [&m] { return m.g().component<engine::AudioSource>("Background").volume; };
    std::vector<std::string> played = m.g().playedClips();
    EXPECT_NE(std::find(played.begin(), played.end(), "Sounds/Background/Music_Menu"), played.end());
    m.press("Canvas/MainScene/Settings");
    // No frame runs before the check: the music has to follow the slider within the call.
    m.g().component<engine::Slider>(kMusic).setValue(0.4f);
    EXPECT_FLOAT_EQ(menuMusic(), 0.4f);
    m.press("Canvas/SetPanel/SetClose");
    m.press("Canvas/MainScene/Adventure");
    m.pressLevel(0);
    ASSERT_EQ(m.g().engine().sceneName(), "GameScene");
    EXPECT_FLOAT_EQ(m.g().session().audioVolume, 0.4f);
    EXPECT_FLOAT_EQ(m.g().component<engine::AudioSource>("Background").volume, 0.4f);

    // A volume set on the level's own slider (on the pause board) is the one of the next level.
    auto& levelSlider = m.g().component<engine::Slider>("PanelCanvas/Pause Panel/Board/Music Slider");
    EXPECT_FLOAT_EQ(levelSlider.value(), 0.4f);
    // Different from the 0.4 brought in, so the later checks can tell the level's volume from the
    // menu's old one.
    levelSlider.setValue(0.25f);
    EXPECT_FLOAT_EQ(m.g().session().audioVolume, 0.25f);
    EXPECT_FLOAT_EQ(m.g().component<engine::AudioSource>("Background").volume, 0.25f);
    m.escapeToMenu();
    ASSERT_EQ(m.g().engine().sceneName(), "Menu");
    EXPECT_FLOAT_EQ(m.g().component<engine::Slider>(kMusic).value(), 0.25f);
    EXPECT_FLOAT_EQ(menuMusic(), 0.25f);
    // The second level starts without the menu's slider being touched, so 0.25 can only have come
    // from the first level.
    m.press("Canvas/MainScene/Adventure");
    m.pressLevel(0);
    ASSERT_EQ(m.g().engine().sceneName(), "GameScene");
    EXPECT_FLOAT_EQ(m.g().component<engine::AudioSource>("Background").volume, 0.25f);
}

TEST(MenuSettings, EscapeInTheMenuQuitsAsTheQuitButtonDoes) {
    {
        // Each way out gets a game of its own, so a quit asked for by Escape cannot pass for the
        // button's.
        MenuGame m;
        m.g().press("Escape");
        EXPECT_TRUE(m.g().engine().quitRequested());
    }
    {
        MenuGame m;
        m.press("Canvas/MainScene/Quit");
        EXPECT_TRUE(m.g().engine().quitRequested());
    }
}

}  // namespace
