// The zombies waiting on the street in the card phase: the kinds the level's schedule sends, pictures
// only, gone when the camera turns back, and without any effect on the fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/lawn_commands.h"
#include "app/selection_commands.h"
#include "app/sun_commands.h"
#include "level_play/street_zombies.h"
#include "level_play/ui_management.h"
#include "render/sprite.h"
#include "resources/resources.h"
#include "support/game_harness.h"
#include "support/scratch.h"
#include "support/scripted_game.h"
#include "waves/time_node.h"
#include "waves/zombie_management.h"
#include "support/test_paths.h"

namespace {

using testsupport::GameHarness;

constexpr const char* kStreet = "Street Zombies";

struct Standing {
    std::string kind;
    engine::Vec3 at;
    bool operator==(const Standing&) const = default;
};

std::vector<Standing> standing(GameHarness& g) {
    std::vector<Standing> out;
    for (engine::GameObject* z : g.at(kStreet).children())
        if (!z->destroyRequested()) out.push_back({z->name(), z->position()});
    return out;
}

// The kinds a level's schedule sends, as its file says.
std::vector<std::string> scheduledKinds(GameHarness& g, int level) {
    std::vector<std::string> problems, kinds;
    for (const game::TimeNode& n : game::loadTimeNodes(g.engine().resources(), level, problems).info)
        if (n.number > 0 && std::find(kinds.begin(), kinds.end(), n.zombie) == kinds.end()) kinds.push_back(n.zombie);
    return kinds;
}

TEST(StreetZombies, TheCardPhaseShowsOneOrTwoOfEachKindTheScheduleSendsAsPicturesOnly) {
    for (int level : {0, 3, 7, 13}) {
        SCOPED_TRACE("level " + std::to_string(level));
        GameHarness g;
        ASSERT_TRUE(g.startLevel(level));
        g.seconds(2);  // the camera has come to rest over the street, the selection panel is up
        const std::vector<Standing> group = standing(g);
        const std::vector<std::string> kinds = scheduledKinds(g, level);
        ASSERT_FALSE(kinds.empty());

        std::map<std::string, int> counts;
        for (const Standing& s : group) {
            ++counts[s.kind];
            EXPECT_NE(std::find(kinds.begin(), kinds.end(), s.kind), kinds.end()) << s.kind << " is not sent by the schedule";
            EXPECT_GE(s.at.x, 4.9f) << s.kind << " stands on the lawn";
            EXPECT_LE(s.at.x, 8.2f) << s.kind << " stands out of sight";
        }
        EXPECT_LE(group.size(), 8u);
        const size_t expectedKinds = std::min<size_t>(kinds.size(), 8);
        EXPECT_EQ(counts.size(), expectedKinds) << "every kind (the first eight) stands there";
        for (size_t i = 0; i < expectedKinds; ++i) {
            EXPECT_GE(counts[kinds[i]], 1) << kinds[i];
            EXPECT_LE(counts[kinds[i]], 2) << kinds[i];
        }
        EXPECT_EQ(g.component<game::StreetZombies>(kStreet).shown.size(), group.size());

        // Pictures and nothing else: no zombie, collider or sound that could walk, bite, groan or be hit.
        for (engine::GameObject* z : g.at(kStreet).children()) {
            std::vector<engine::GameObject*> parts{z};
            for (size_t i = 0; i < parts.size(); ++i) {
                EXPECT_EQ(parts[i]->tag(), "Untagged") << parts[i]->path();
                for (const auto& c : parts[i]->components())
                    EXPECT_EQ(c->typeName(), "Sprite") << parts[i]->path() << " carries a " << c->typeName();
                for (engine::GameObject* child : parts[i]->children()) parts.push_back(child);
            }
        }
        auto& waves = g.component<game::ZombieManagement>("Zombie Management");
        EXPECT_EQ(waves.zombieNum_now, 0) << "the wave controller counts none of them";
        EXPECT_TRUE(g.at("Zombie Management").children().empty());

        // They wait where they stand.
        g.seconds(3);
        EXPECT_EQ(standing(g).size(), group.size());
        for (size_t i = 0; i < group.size(); ++i) EXPECT_EQ(standing(g)[i].at, group[i].at) << group[i].kind;
    }
}

TEST(StreetZombies, TheSameSeedGivesTheSameGroupAndAnotherSeedAnotherOne) {
    auto groupFor = [](uint64_t seed) {
        GameHarness g(seed);
        EXPECT_TRUE(g.startLevel(13));
        return standing(g);
    };
    const std::vector<Standing> first = groupFor(1);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(groupFor(1), first);
    bool another = false;
    for (uint64_t seed : {2, 3, 4}) another = another || groupFor(seed) != first;
    EXPECT_TRUE(another) << "the seed does not change the group";
}

// Confirming the cards pans the camera back: they are gone before it reaches the lawn. A fight begun
// some other way (a guide's start button calls awakeAll) sends them off too.
TEST(StreetZombies, TheyAreGoneOnceTheCameraTurnsBackOrTheFightBegins) {
    for (bool byConfirm : {true, false}) {
        SCOPED_TRACE(byConfirm ? "confirmed" : "fight begun");
        GameHarness g;
        ASSERT_TRUE(g.startLevel(2));
        g.seconds(1.5);
        ASSERT_FALSE(standing(g).empty());
        if (byConfirm) g.component<game::UIManagement>("UI Management").startFight();
        else g.gm().awakeAll();
        g.frames(2);
        EXPECT_TRUE(g.at(kStreet).children().empty());
        EXPECT_TRUE(g.component<game::StreetZombies>(kStreet).shown.empty());
        EXPECT_GT(g.at("Main Camera").position().x, 1.5f) << "still panning back when they are gone";
        g.seconds(4);
        EXPECT_TRUE(g.at(kStreet).children().empty()) << "they never come back";
    }
}

// The assets with the game scene's street left empty (no "Street Zombies" at all) or a level 2 whose
// schedule sends no zombie.
struct AssetsWithout {
    testsupport::ScratchDir tree{"rootstock-street"};
    explicit AssetsWithout(bool street, bool level2Zombies) {
        tree.linkAll(ROOTSTOCK_ASSETS_DIR);
        if (!street) {
            engine::Resources res(ROOTSTOCK_ASSETS_DIR);
            engine::Json scene = *res.loadJson(engine::AssetKind::Scene, "Scenes/GameScene");
            engine::Json kept = engine::Json::array();
            for (const engine::Json& o : scene["objects"])
                if (o.value("name", "") != kStreet) kept.push_back(o);
            EXPECT_EQ(kept.size() + 1, scene["objects"].size()) << "the scene has no \"" << kStreet << "\" to leave out";
            scene["objects"] = std::move(kept);
            tree.write("Scenes/GameScene.json", scene.dump());
        }
        if (!level2Zombies)
            tree.write("Json/ZombieData/Level2.json",
                       R"({"info": [{"deltaTime": 5, "number": 0, "zombie": "NormZombie"}, {"deltaTime": 5, "number": 0, "zombie": "ConeZombie"}]})");
    }
};

TEST(StreetZombies, AScheduleThatSendsNoZombieShowsNone) {
    AssetsWithout assets(true, false);
    GameHarness g(testsupport::HarnessOptions{1, assets.tree.path()});
    ASSERT_TRUE(g.startLevel(2));
    g.seconds(2);
    EXPECT_TRUE(standing(g).empty());
    EXPECT_TRUE(g.component<game::StreetZombies>(kStreet).shown.empty());
}

// The first level played by a new player, from the card selection to the win: the same to the
// frame whether the street shows its zombies or not.
TEST(StreetZombies, TheSameRunWinsTheSameWayWithOrWithoutThem) {
    std::string script = "level 0\npick PeaRoot\npick PeaHead\nconfirm\nuntil fight\ncollect on\n";
    for (int row : {1, 0, 2}) script += "card PeaRoot\ncell " + std::to_string(row) + " 0\n";
    for (int round = 0; round < 6; ++round)
        for (int row : {1, 0, 2}) script += "card PeaHead 120\ncell " + std::to_string(row) + " 0\nwait 2\n";
    script += "until win 600\n";

    auto play = [&](const std::filesystem::path& assetsRoot, bool expectStreet) {
        testsupport::ScriptedGame s(testsupport::HarnessOptions{1, assetsRoot});
        app::addLawnCommands(*s.runner);
        app::addSelectionCommands(*s.runner);
        app::addSunCommands(*s.runner);
        EXPECT_TRUE(s.runner->run("level 0\nwait 1.5\n")) << s.runner->error();
        engine::GameObject* street = s.g.scene().find(kStreet);
        EXPECT_EQ(street && !street->children().empty(), expectStreet);
        EXPECT_TRUE(s.runner->run(script.substr(std::string("level 0\n").size()))) << s.runner->error();
        EXPECT_TRUE(s.g.gm().won());
        return s.finish();
    };
    AssetsWithout noStreet(false, true);
    const std::string with = play(ROOTSTOCK_ASSETS_DIR, true);
    const std::string without = play(noStreet.tree.path(), false);
    EXPECT_NE(with.find("result: win"), std::string::npos) << with;
    EXPECT_EQ(with, without);
}

}  // namespace
