// A wave schedule the game cannot play: the player is told on the end panel, the level ends as
// neither a win nor a loss, the way back to the menu is open, and the save file stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/game_object.h"
#include "engine.h"
#include "io/files.h"
#include "io/log.h"
#include "level_play/game_management.h"
#include "session/level_manager.h"
#include "support/game_harness.h"
#include "support/scratch.h"
#include "support/test_paths.h"
#include "ui/text.h"
#include "waves/zombie_management.h"

namespace {

using testsupport::GameHarness;

constexpr const char* kSchedule = "Json/ZombieData/Level2.json";

// The game's assets with level 2's schedule replaced, or removed when `text` is null.
struct AssetsWithSchedule {
    testsupport::ScratchDir tree{"rootstock-schedule"};
    explicit AssetsWithSchedule(const char* text) {
        tree.linkAll(ROOTSTOCK_ASSETS_DIR);
        if (text) tree.write(kSchedule, text);
        else std::filesystem::remove(tree / kSchedule);
    }
};

// A save with some progress, so that a rewrite of any kind would show.
std::string writeSave(engine::Resources& resources) {
    game::LevelManager::InitializeSaveFile(game::LevelManager::dataName, resources);
    game::LevelManager::UpdateLevelInfo(0, resources);
    auto text = engine::files::readAll(game::LevelManager::GetPersistentPath(game::LevelManager::dataName));
    return text.value_or("");
}

int zombiesOnTheLawn(GameHarness& g) {
    int n = 0;
    for (engine::GameObject* o : g.at("Zombie Management").children()) n += o->activeSelf();
    return n;
}

TEST(UnplayableSchedule, IsShownEndsTheLevelAndLeavesTheSaveAlone) {
    struct Case {
        const char* what;
        const char* schedule;  // null: no file
        const char* logged;    // what the log says of the file
    } cases[] = {
        {"missing", nullptr, "Json/ZombieData/Level2"},
        {"not JSON", R"({"info": [{"deltaTime": 20, )", "Json/ZombieData/Level2"},
        {"no info list", R"({"nodes": [{"number": 1, "zombie": "NormZombie"}]})", "needs an \"info\" list"},
        {"info not a list", R"({"info": {"number": 1, "zombie": "NormZombie"}})", "Json/ZombieData/Level2 at /info"},
        {"no node", R"({"info": []})", "the schedule has no node"},
        {"every node refused", R"({"info": [{"number": "two", "zombie": "NormZombie"}, [20, 1]]})",
         "expected a whole number"},
        {"not an object", R"([{"number": 1, "zombie": "NormZombie"}])", "Json/ZombieData/Level2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AssetsWithSchedule assets(c.schedule);
        GameHarness g(testsupport::HarnessOptions{1, assets.tree.path()});
        const std::string saved = writeSave(g.engine().resources());
        ASSERT_FALSE(saved.empty());

        engine::log::Capture logs;
        ASSERT_TRUE(g.startLevel(2));
        g.seconds(30);  // the card phase would be long over, and the first zombie due

        EXPECT_TRUE(g.gm().cannotBePlayed());
        EXPECT_FALSE(g.gm().won());
        EXPECT_FALSE(g.gm().lost());
        EXPECT_EQ(g.engine().time().timeScale(), 0);
        EXPECT_TRUE(g.at("PanelCanvas/End Panel").activeSelf());
        EXPECT_TRUE(g.at("PanelCanvas/End Panel/Note").activeSelf());
        EXPECT_EQ(g.component<engine::Text>("PanelCanvas/End Panel/Note/Note Text").text,
                  game::ZombieManagement::kUnplayableText);
        EXPECT_FALSE(g.at("PanelCanvas/End Panel/Lose Image").activeSelf()) << "it is not a loss";
        EXPECT_FALSE(g.at("PanelCanvas/End Panel/Win Image").activeSelf());
        EXPECT_EQ(zombiesOnTheLawn(g), 0);
        EXPECT_TRUE(logs.contains(c.logged)) << "the log does not say: " << c.logged;
        EXPECT_TRUE(logs.contains("level 2 has no wave schedule it can play"));

        // A win or a loss asked for afterwards does not change the ending.
        g.gm().win();
        g.gm().gameOver();
        EXPECT_TRUE(g.gm().cannotBePlayed());
        EXPECT_FALSE(g.at("PanelCanvas/End Panel/Lose Image").activeSelf());

        ASSERT_TRUE(g.at("PanelCanvas/End Panel/Exit Button").activeInHierarchy());
        g.click(g.screenPointOf("PanelCanvas/End Panel/Exit Button"));
        g.frames(2);
        EXPECT_EQ(g.engine().sceneName(), "Menu");
        EXPECT_EQ(engine::files::readAll(game::LevelManager::GetPersistentPath(game::LevelManager::dataName)),
                  std::optional<std::string>(saved))
            << "the save file is untouched";
    }
}

// One bad node costs that node, not the level.
TEST(UnplayableSchedule, ASchedulePartlyReadPlaysWhatItCould) {
    AssetsWithSchedule assets(R"({"info": [{"number": "two", "zombie": "NormZombie"},
                                            {"deltaTime": 1, "isWave": true, "isFinalWave": true, "number": 1, "zombie": "NormZombie"}]})");
    GameHarness g(testsupport::HarnessOptions{1, assets.tree.path()});
    ASSERT_TRUE(g.startLevel(2));
    g.gm().awakeAll();
    g.seconds(1.5);
    EXPECT_FALSE(g.gm().cannotBePlayed());
    EXPECT_FALSE(g.at("PanelCanvas/End Panel").activeSelf());
    EXPECT_EQ(g.component<game::ZombieManagement>("Zombie Management").zombieNum_now, 1);
}

}  // namespace
