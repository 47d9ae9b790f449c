// The shipped wave schedules as a list: every level plays one of its own, and the challenges grow
// harder down their list, measured by the hit points they send (each zombie with the armour its
// template carries; the flag-wave extras of the higher difficulties come on top of every level).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "level_play/level_record.h"
#include "resources/resources.h"
#include "support/game_harness.h"
#include "waves/time_node.h"
#include "waves/zombie_management.h"

namespace {

// The hit points of a template: every "bloodVolume" of its objects' components (the body, and a
// cone, bucket, door or paper it holds).
int hitPoints(const engine::Json& j) {
    int sum = 0;
    if (j.is_object()) {
        for (const auto& [key, value] : j.items())
            sum += key == "bloodVolume" && value.is_number() ? value.get<int>() : hitPoints(value);
    } else if (j.is_array()) {
        for (const engine::Json& v : j) sum += hitPoints(v);
    }
    return sum;
}

int hitPointsSent(engine::Resources& resources, const game::TimeNodes& t) {
    int sum = 0;
    for (const game::TimeNode& n : t.info) {
        if (n.number <= 0) continue;
        auto tpl = resources.loadTemplate("Prefabs/Zombies/" + n.zombie);
        EXPECT_TRUE(tpl) << n.zombie;
        if (tpl) sum += n.number * hitPoints(tpl->root);
    }
    return sum;
}

std::string describe(const game::TimeNodes& t) {
    std::string s;
    for (const game::TimeNode& n : t.info)
        s += std::to_string(n.deltaTime) + (n.isWave ? "w" : "") + (n.isFinalWave ? "f" : "") + " " +
             std::to_string(n.number) + " " + n.zombie + "; ";
    return s;
}

TEST(LevelSchedules, EveryLevelHasItsOwnAndTheChallengesGrowHarder) {
    engine::Resources resources(engine::defaultAssetsRoot());
    std::map<std::string, int> byContent;  // a schedule -> the first level that plays it
    std::map<int, int> sent;               // level -> hit points its schedule sends
    for (int level : game::playableLevels()) {
        std::string error;
        auto record = game::loadLevelRecord(resources, level, error);
        ASSERT_TRUE(record) << error;
        std::vector<std::string> problems;
        game::TimeNodes t = game::loadTimeNodes(resources, record->data.level, problems);
        ASSERT_FALSE(t.info.empty()) << "level " << level;
        sent[level] = hitPointsSent(resources, t);
        auto [first, isNew] = byContent.emplace(describe(t), level);
        if (level == 205) EXPECT_EQ(first->second, 204) << "205 plays the schedule of 204";
        else EXPECT_TRUE(isNew) << "level " << level << " plays the same schedule as level " << first->second;
    }
    for (int level = 201; level <= 204; ++level)
        EXPECT_GT(sent[level], sent[level - 1]) << "challenge " << level << " sends no more than " << level - 1;
    EXPECT_EQ(sent[205], sent[204]);
}

TEST(LevelSchedules, Level205RunsTheScheduleOf204) {
    testsupport::GameHarness g;
    ASSERT_TRUE(g.startLevel(205));
    std::vector<std::string> problems;
    game::TimeNodes own = game::loadTimeNodes(g.engine().resources(), 204, problems);
    const auto& zm = g.component<game::ZombieManagement>("Zombie Management");
    EXPECT_EQ(describe(zm.timeNodes), describe(own));
    EXPECT_EQ(zm.nodeCount, static_cast<int>(own.info.size()));
}

}  // namespace
