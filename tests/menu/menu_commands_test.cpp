// The menu's automation commands: a level started from its button, and a locked level refused.
#include <gtest/gtest.h>

#include <string>

#include "app/menu_commands.h"
#include "level_play/game_management.h"
#include "support/scratch.h"
#include "support/scripted_game.h"

namespace {

// The members are built in order, the folder, then the variable, then the game, so the game
// already finds its data folder fresh. The menu commands are added last, when the runner exists.
struct MenuScript {
    testsupport::ScratchDir data{"rootstock-menu-script"};
    testsupport::ScopedEnv env{"ROOTSTOCK_DATA_DIR", data.path().c_str()};
    testsupport::ScriptedGame r;
    MenuScript() { app::addMenuCommands(*r.runner); }
};

TEST(MenuCommands, LevelButtonStartsALevelFromItsList) {
    MenuScript s;
    // The script presses Help and never opens a list, yet level 100 must still start from its
    // button.
    ASSERT_TRUE(s.r.runner->run("menu-button Help\nlevel-button 100\n")) << s.r.runner->error();
    EXPECT_EQ(s.r.g.engine().sceneName(), "GameScene");
    EXPECT_EQ(s.r.g.session().level, 100);
    EXPECT_EQ(s.r.g.engine().time().timeScale(), 1.f);
}

TEST(MenuCommands, ALockedLevelOrAMissingButtonFailsTheRunClearly) {
    struct Case {
        const char* script;
        const char* error;
    };
    for (Case c : {Case{"level-button 3", "level-button: level 3 is locked (win level 0 first)"},
                   Case{"level-button 150", "level-button: level 150 is not in the list"},
                   Case{"menu-button Nothing", "menu-button: no button named \"Nothing\""},
                   Case{"level 0\nmenu-button Adventure", "menu-button: the menu is not showing"},
                   // Past any int: refused as no level number, never converted.
                   Case{"level-button 0888888888888", "usage: level-button N (a level number)"},
                   Case{"level-button 1e3", "usage: level-button N (a level number)"},
                   Case{"level-button 2.5", "usage: level-button N (a level number)"}}) {
        // Each script gets a new game and an empty data folder. Nothing is won in it, which is why
        // level 3 is locked behind level 0.
        MenuScript s;
        EXPECT_FALSE(s.r.runner->run(c.script)) << c.script;
        // The error is searched for the expected words, so it may carry more text around them.
        EXPECT_NE(s.r.runner->error().find(c.error), std::string::npos) << s.r.runner->error();
        // The scene is checked only for scripts that begin with level-button. The one that begins
        // with level 0 has left the menu on purpose, and there the scene would not be "Menu".
        if (std::string(c.script).starts_with("level-button")) {
            EXPECT_EQ(s.r.g.engine().sceneName(), "Menu");
        }
    }
}

}  // namespace
