// Every level script, through the real game scene: its record, the starting sun, the mowers and
// the one-off action it schedules when the fight begins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards_sun/sun_number.h"
#include "support/game_harness.h"
#include "level_play/lawn_mower.h"
#include "level_play/level_controller.h"
#include "render/sprite.h"
#include "ui/text.h"

namespace {

using game::GameManagement;
using game::LevelData;

struct Script {
    int n;
    const char* name;
    int rows;
    const char* map;
    const char* planting;
    const char* music;
    bool sunManage, mower, card;
    const char* sun;     // the starting sun text after creation ("150" is the scene's own)
    const char* action;  // "" when the level has none
};

const Script kScripts[] = {
    {0, "关卡1-1", 3, "_One", "_One", "_Day", true, true, true, "300", "caution"},
    {1, "关卡1-2", 5, "_Three", "_Three", "_Day", true, true, true, "150", "caution"},
    {2, "关卡1-3", 5, "_Day", "_OriginalLawn", "_Day", true, true, true, "150", "caution"},
    {3, "关卡1-4", 5, "_Day", "_OriginalLawn", "_Day", true, true, true, "150", ""},
    {4, "关卡1-5", 5, "_Day", "_1", "_mini", true, false, false, "150", "tower"},
    {5, "关卡1-6", 5, "_Day", "_OriginalLawn", "_Day", true, true, true, "150", ""},
    {6, "关卡1-7", 5, "_Day", "_OriginalLawn", "_Day", true, true, true, "150", ""},
    {7, "关卡1-8", 5, "_Day", "_OriginalLawn", "_Day", true, true, true, "150", ""},
    {8, "关卡1-9", 5, "_Day", "_OriginalLawn", "_Day", true, true, true, "150", ""},
    {9, "关卡1-10", 5, "_Day", "_OriginalLawn", "_Belt", false, true, false, "150", "belt"},
    {10, "关卡1-11", 5, "_Day", "_OriginalLawn", "_Day", true, true, true, "150", ""},
    {11, "关卡1-12", 5, "_Day", "_OriginalLawn", "_Day", true, true, true, "150", ""},
    {12, "关卡1-13", 5, "_Day", "_OriginalLawn", "_Day", true, true, true, "150", ""},
    {13, "关卡1-14", 5, "_Day", "_OriginalLawn", "_Day", true, true, true, "150", ""},
    {14, "关卡1-15", 5, "_Day", "_OriginalLawn", "_Belt", true, true, true, "150", "belt"},
    {100, "随机礼盒", 5, "_Day", "_OriginalLawn", "_Day", true, true, false, "500", ""},
    {101, "自定义模式", 5, "_Day", "_OriginalLawn", "_Day", true, true, true, "150", "belt"},
    {102, "巨人挑战", 5, "_Day", "_OriginalLawn", "_Belt", true, true, true, "2000", ""},
    {200, "豌豆荚射手", 5, "_Day", "_OriginalLawn", "_Day", true, true, true, "150", ""},
    {201, "机枪射手", 5, "_Day", "_OriginalLawn", "_Day", true, true, true, "150", ""},
    {202, "寒冰王射手", 5, "_Day", "_OriginalLawn", "_Day", true, true, true, "150", ""},
    {203, "全息底座", 5, "_Day", "_OriginalLawn", "_Day", true, true, true, "150", ""},
    {204, "头随机礼盒", 5, "_Day", "_OriginalLawn", "_Day", true, true, true, "150", ""},
    {205, "全随机礼盒", 5, "_Day", "_OriginalLawn", "_Day", true, true, true, "150", ""},
};

const std::vector<float> kThreeRows{-1.3f, -0.3f, 0.7f};
const std::vector<float> kFiveRows{-2.3f, -1.3f, -0.3f, 0.7f, 1.7f};

TEST(LevelScripts, EachLevelPublishesItsRecordPlacesItsMowersAndSchedulesItsAction) {
    testsupport::GameHarness g;
    for (const Script& s : kScripts) {
        SCOPED_TRACE("level " + std::to_string(s.n));
        ASSERT_TRUE(g.startLevel(s.n));
        const LevelData& d = GameManagement::levelData;
        EXPECT_EQ(d.level, s.n == 205 ? 204 : s.n);
        EXPECT_EQ(d.levelName, s.name);
        EXPECT_EQ(d.rowCount, s.rows);
        EXPECT_EQ(d.landRowCount, s.rows);
        EXPECT_EQ(d.zombieInitPosY, s.rows == 3 ? kThreeRows : kFiveRows);
        EXPECT_EQ(d.mapSuffix, s.map);
        EXPECT_EQ(d.plantingManagementSuffix, s.planting);
        EXPECT_EQ(d.backgroundSuffix, s.music);
        EXPECT_TRUE(d.isDay);
        EXPECT_EQ(d.sunManage, s.sunManage);
        EXPECT_EQ(d.mower, s.mower);
        EXPECT_EQ(d.card, s.card);
        if (s.n == 100) {
            std::vector<std::string> cards(5, "Present");
            cards.insert(cards.end(), 5, "PresentHead");
            cards.push_back("PeaRoot");
            EXPECT_EQ(d.plantCards, cards);
        } else {
            EXPECT_TRUE(d.plantCards.empty());
        }
        EXPECT_EQ(g.component<engine::Text>("TopCanvas/MotionPanel-top/Seed Bank/Sun Text").text, s.sun);
        EXPECT_EQ(game::SunNumber::nowSun, std::stoi(s.sun)) << "the counter reads the preset text on its first frame";
        ASSERT_TRUE(g.gm().levelController);
        EXPECT_EQ(g.gm().levelController->typeName(), game::LevelController::scriptName(s.n));

        g.gm().awakeAll();
        std::vector<engine::GameObject*> mowers = g.at("Mowers").children();
        ASSERT_EQ(mowers.size(), s.mower ? d.zombieInitPosY.size() : 0u);
        for (size_t row = 0; row < mowers.size(); ++row) {
            EXPECT_EQ(mowers[row]->getComponent<game::LawnMower>()->row, static_cast<int>(row));
            EXPECT_FLOAT_EQ(mowers[row]->position().x, -3.2f);
            EXPECT_FLOAT_EQ(mowers[row]->position().y, d.zombieInitPosY[row]);
        }
        game::LevelController& script = *g.gm().levelController;
        for (const char* action : {"caution", "belt", "tower"})
            EXPECT_EQ(script.isInvoking(action), std::string(action) == s.action) << action;
        if (*s.action) {
            g.seconds(2.7);
            EXPECT_TRUE(script.isInvoking(s.action)) << "not before 2.75 s";
            g.seconds(0.1);
            EXPECT_FALSE(script.isInvoking(s.action)) << "ran at 2.75 s";
        }
    }
}

}  // namespace
