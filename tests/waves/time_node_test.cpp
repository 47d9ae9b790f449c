// Wave schedules: what a node reads as, what is left out with a line, and the shipped schedules.
#include "waves/time_node.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/asset_reader.h"
#include "level_play/level_record.h"
#include "resources/resources.h"

namespace {

using engine::AssetReader;
using engine::Json;

// The second node gives nothing but its two flags, so its number of 0 and empty zombie name come
// from the defaults. The first carries a key the reader does not know, which must not count as an
// error.
TEST(WaveSchedule, AbsentKeysKeepTheirDefaultsAndOtherKeysAreIgnored) {
    AssetReader r("Level9");
    game::TimeNodes t = game::readTimeNodes(
        r, Json::parse(R"({"info": [{"deltaTime": 20, "number": 2, "zombie": "NormZombie", "note": "the first"},
                                     {"isWave": true, "isFinalWave": true}]})"));
    EXPECT_FALSE(r.failed()) << r.error();
    ASSERT_EQ(t.info.size(), 2u);
    EXPECT_EQ(t.info[0].deltaTime, 20.0f);
    EXPECT_EQ(t.info[0].number, 2);
    EXPECT_EQ(t.info[0].zombie, "NormZombie");
    EXPECT_FALSE(t.info[0].isWave);
    EXPECT_TRUE(t.info[1].isWave && t.info[1].isFinalWave);
    EXPECT_EQ(t.info[1].number, 0);
    EXPECT_EQ(t.info[1].zombie, "");
}

// A node is refused whole: a wrong value in one key drops the node, not just that key. A spawning
// node needs a zombie name, while one whose number stays 0 does not.
TEST(WaveSchedule, ABadNodeIsOneLineAndLeftOutWhileTheRestStay) {
    struct Case {
        const char* node;
        const char* says;
    } cases[] = {
        {R"({"number": "two", "zombie": "NormZombie"})", "Level9 at /info/1/number: expected a whole number"},
        {R"({"number": -1, "zombie": "NormZombie"})", "Level9 at /info/1/number: expected a whole number from 0 to 1000, not -1"},
        {R"({"number": 1})", "Level9 at /info/1/zombie: a node that spawns names its zombie"},
        {R"({"deltaTime": -3})", "Level9 at /info/1/deltaTime: expected seconds from 0 to 3600"},
        {R"({"deltaTime": 1e30})", "Level9 at /info/1/deltaTime: expected seconds from 0 to 3600"},
        {R"({"isWave": 1})", "Level9 at /info/1/isWave: expected true or false"},
        {R"(["deltaTime", 3])", "Level9 at /info/1: expected a time node (an object)"},
    };
    for (const Case& c : cases) {
        AssetReader r("Level9");
        // The good node goes first, so the bad one has index 1, which is why the expected messages
        // point at /info/1.
        std::string text = std::string(R"({"info": [{"number": 1, "zombie": "NormZombie"}, )") + c.node + "]}";
        game::TimeNodes t = game::readTimeNodes(r, Json::parse(text));
        // The whole error text is compared, so a second complaint about the same node would fail
        // here too.
        EXPECT_EQ(r.error(), c.says) << c.node;
        ASSERT_EQ(t.info.size(), 1u) << c.node;
        EXPECT_EQ(t.info[0].zombie, "NormZombie");
    }
    // With no list, a list of the wrong type or an empty list there is nothing to play, so the
    // reader itself must fail besides returning no nodes.
    for (const char* whole : {R"({"nodes": []})", R"({"info": {}})", R"({"info": []})"}) {
        AssetReader r("Level9");
        EXPECT_TRUE(game::readTimeNodes(r, Json::parse(whole)).info.empty());
        EXPECT_TRUE(r.failed()) << whole;
    }
}

// A wave of several kinds is a wave node followed by nodes that send the other kinds moments later.
TEST(WaveSchedule, EveryLevelHasASoundScheduleThatEndsInAFinalWave) {
    engine::Resources resources(engine::defaultAssetsRoot());
    for (int level : game::playableLevels()) {
        std::string error;
        auto record = game::loadLevelRecord(resources, level, error);
        ASSERT_TRUE(record) << error;
        std::vector<std::string> problems;
        game::TimeNodes t = game::loadTimeNodes(resources, record->data.level, problems);
        EXPECT_EQ(problems, std::vector<std::string>{}) << "level " << level;
        ASSERT_FALSE(t.info.empty()) << "level " << level;
        // The search runs backwards, so it finds the last wave node, and reaching rend() means the
        // schedule has no wave at all.
        auto last = std::find_if(t.info.rbegin(), t.info.rend(), [](const game::TimeNode& n) { return n.isWave; });
        ASSERT_NE(last, t.info.rend()) << "level " << level << " has no wave";
        EXPECT_TRUE(last->isFinalWave) << "level " << level << ": its last wave is the final one";
        // Walks from the end of the schedule back to that wave. When the wave is itself the last
        // node, the loop has nothing to check.
        for (auto follower = t.info.rbegin(); follower != last; ++follower)
            EXPECT_LE(follower->deltaTime, 5.0f) << "level " << level << ": what follows the final wave comes with it";
        // Together with the check on the last wave, a count of one means no earlier node is marked
        // final.
        EXPECT_EQ(std::count_if(t.info.begin(), t.info.end(), [](const game::TimeNode& n) { return n.isFinalWave; }), 1)
            << "level " << level;
    }
    std::vector<std::string> problems;
    // A level without a schedule gives an empty result and one problem that names the path looked
    // for.
    EXPECT_TRUE(game::loadTimeNodes(resources, 9999, problems).info.empty());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Json/ZombieData/Level9999"), std::string::npos) << problems[0];
}

}  // namespace
