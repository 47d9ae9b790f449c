// The win panel's award packet: the plant the level's progress record awards, drawn as its seed card
// draws it and named as its introduction names it; the sprout when there is nothing to show.
#include <gtest/gtest.h>

#include <string>

#include "io/files.h"
#include "io/log.h"
#include "session/level_manager.h"
#include "support/game_harness.h"
#include "ui/image.h"
#include "ui/text.h"

namespace {

using testsupport::GameHarness;

constexpr const char* kAward = "PanelCanvas/End Panel/Win Image/Award";
constexpr const char* kSprout = "Sprites/UI/AwardSeedling";

struct Shown {
    std::string picture, name;
};

// Level `level` won, and the win panel up 5 s later.
Shown winAndLook(GameHarness& g, int level) {
    EXPECT_TRUE(g.startLevel(level));
    g.gm().awakeAll();
    g.gm().win();
    g.seconds(5.1);
    EXPECT_TRUE(g.at("PanelCanvas/End Panel/Win Image").activeInHierarchy());
    return {g.component<engine::Image>(std::string(kAward) + "/Plant").picture.path,
            g.component<engine::Text>(std::string(kAward) + "/Plant Name").text};
}

TEST(WinAward, ThePacketShowsThePlantTheLevelAwards) {
    struct Case {
        int level;
        const char* picture;
        const char* name;
    } cases[] = {
        {0, "Sprites/Plants/PeaHead", "豌豆头"},
        {1, "Sprites/Plants/SunFlowerHead", "向日葵头"},
        {3, "Sprites/Plants/PotatoHead", "土豆头"},
        {205, "Sprites/Plants/Present", "随机礼盒"},  // its own record, not that of 204 whose waves it plays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        GameHarness g;
        game::LevelManager::InitializeSaveFile(game::LevelManager::dataName, g.engine().resources());
        Shown shown = winAndLook(g, c.level);
        EXPECT_EQ(shown.picture, c.picture);
        EXPECT_EQ(shown.name, c.name);
    }
}

// A progress whose record of the level has no award, or an award without a picture: the packet as
// authored, a sprout and "新植物", and the log says why. A save without the record at all reads it
// from the default progress, award and all.
TEST(WinAward, WithoutAnAwardOrItsPictureThePacketShowsTheSproutAndTheLogSaysWhy) {
    struct Case {
        const char* what;
        const char* level2;  // the record of level 2 in the save file, or "" for none
        const char* logged;
        const char* picture = kSprout;
        const char* name = "新植物";
    } cases[] = {
        {"no record", "", "has no record of level(s) 1, 2", "Sprites/Plants/WallNut", "坚果墙"},
        {"no plant", R"(, {"Name": "关卡1-3", "Level": 2, "Pass": false})", "the progress names no award for level 2"},
        {"no picture", R"(, {"Name": "关卡1-3", "Plant": "GlassRose", "Level": 2, "Pass": false})",
         "level 2 awards \"GlassRose\", which has no picture \"Sprites/Plants/GlassRose\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness g;
        ASSERT_TRUE(engine::files::writeAtomic(game::LevelManager::GetPersistentPath(game::LevelManager::dataName),
                                               std::string(R"({"info": [{"Name": "关卡1-1", "Plant": "PeaHead", "Level": 0, "Pass": true})") +
                                                   c.level2 + "]}"));
        engine::log::Capture logs;
        Shown shown = winAndLook(g, 2);
        EXPECT_EQ(shown.picture, c.picture);
        EXPECT_EQ(shown.name, c.name);
        EXPECT_TRUE(logs.contains(c.logged)) << "the log does not say: " << c.logged;
    }
}

}  // namespace
