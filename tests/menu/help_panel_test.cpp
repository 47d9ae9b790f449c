// The help panel as a player opens it: what it must tell a first-time player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/menu_game.h"
#include "ui/text.h"

namespace {

using menutest::MenuGame;

TEST(HelpPanel, TellsHowPeaHeadsWitherWhatANutDoesAndWhichKeysPauseAndSpeedUp) {
    MenuGame m;
    m.press("Canvas/MainScene/Help");
    engine::GameObject& panel = m.g().at("Canvas/HelpPanel");
    ASSERT_TRUE(panel.activeInHierarchy());
    std::vector<std::string> lines;
    for (engine::Text* t : panel.getComponentsInChildren<engine::Text>())
        if (!t->text.empty()) lines.push_back(t->text);

    // Each fact must be said on one line, with every one of its words.
    struct Fact {
        const char* what;
        std::vector<std::string> words;
    } facts[] = {
        {"a pea head on a pea root withers after four shots and is grafted again", {"豌豆头", "豌豆根", "四发", "枯萎", "再嫁接"}},
        {"on a wall-nut the pea head keeps shooting", {"坚果墙", "不会枯萎", "一直射击"}},
        {"F and the speed button cycle 1×, 2× and 3×", {"F 键", "1×", "2×", "3×", "速度按钮"}},
        {"Space pauses and, pressed again, resumes", {"空格", "暂停", "再按一次", "继续"}},
        {"Escape leaves the level, and the game from the menu", {"Esc", "回到菜单", "退出游戏"}},
    };
    for (const Fact& f : facts) {
        bool said = false;
        for (const std::string& line : lines) {
            bool all = true;
            for (const std::string& w : f.words) all = all && line.find(w) != std::string::npos;
            said = said || all;
        }
        EXPECT_TRUE(said) << "the help panel does not say: " << f.what;
    }
}

}  // namespace
