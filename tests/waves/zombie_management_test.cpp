// The wave controller on the real game, headless, with small schedules laid over the game's own:
// rows drawn without repetition, waves that wait for a cleared lawn, the flag-wave extras, the
// announcements and the win.
#include "waves/zombie_management.h"

#include <gtest/gtest.h>

#include <set>

#include "core/game_object.h"
#include "hud/caption.h"
#include "io/log.h"
#include "level_play/game_management.h"
#include "projectiles/straight_bullet.h"
#include "support/game_harness.h"
#include "support/overlaid_assets.h"
#include "support/test_paths.h"
#include "zombies/zombie.h"

namespace {

using game::ZombieManagement;

struct WaveGame {
    testsupport::GameHarness g;
    explicit WaveGame(int level, int difficulty = 3)
        : g(testsupport::HarnessOptions{1, testsupport::overlaidAssets(ROOTSTOCK_TEST_FIXTURES "/waves")}) {
        g.session().difficulty = difficulty;
        if (!g.startLevel(level)) throw std::runtime_error("the level did not start");
        g.gm().awakeAll();
    }
    ZombieManagement& zm() { return g.component<ZombieManagement>("Zombie Management"); }
    std::vector<game::Zombie*> alive() {
        std::vector<game::Zombie*> out;
        for (engine::GameObject* o : g.at("Zombie Management").children())
            if (auto* z = o->getComponent<game::Zombie>(); z && z->alive) out.push_back(z);
        return out;
    }
    void killAll() {
        for (game::Zombie* z : alive()) z->beSquashed();
        g.frames(1);
    }
};

TEST(Waves, FiveSpawnsInARowTakeFiveDifferentRows) {
    WaveGame w(3);
    while (w.zm().zombieNum_now == 0) w.g.frames(1);  // the frame they are spawned in
    for (game::Zombie* z : w.alive()) EXPECT_NEAR(z->gameObject().position().x, 6, 0.1f + 0.01f);
    std::set<int> rows;
    for (game::Zombie* z : w.alive()) rows.insert(z->pos_row);
    EXPECT_EQ(w.alive().size(), 5u);
    EXPECT_EQ(rows, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(w.zm().zombieNum_now, 5);
}

TEST(Waves, AWaveWaitsForTheLastZombieAndIsAnnounced) {
    WaveGame w(3);
    w.g.seconds(5);  // the wave's delay has long passed
    EXPECT_TRUE(w.zm().waitWave);
    EXPECT_EQ(w.alive().size(), 5u) << "the wave waits while zombies live";
    auto& caption = w.g.component<game::Caption>("Captions/Caption");
    EXPECT_TRUE(caption.captionQueue.empty());

    std::vector<game::Zombie*> five = w.alive();
    for (size_t i = 0; i + 1 < five.size(); ++i) five[i]->beSquashed();
    w.g.frames(1);
    EXPECT_EQ(w.alive().size(), 1u);
    five.back()->beSquashed();  // the last one: the wave starts at that instant
    EXPECT_FALSE(w.zm().waitWave);
    EXPECT_EQ(w.zm().zombieNum_now, 2);
    ASSERT_EQ(caption.captionQueue.size(), 1u);
    EXPECT_EQ(caption.captionQueue.back().caption, "HugeWave");
}

TEST(Waves, TheWinComesOnceTheScheduleIsOverAndTheLawnClear) {
    WaveGame w(3);
    w.g.seconds(1.1);
    w.killAll();
    w.g.seconds(1.1);
    w.killAll();  // releases the final wave after its delay
    w.g.seconds(1.1);
    EXPECT_TRUE(w.zm().isOver);
    EXPECT_FALSE(w.g.gm().won()) << "one zombie of the final wave is alive";
    auto& caption = w.g.component<game::Caption>("Captions/Caption");
    ASSERT_GE(caption.captionQueue.size(), 2u);
    EXPECT_EQ(caption.captionQueue.back().caption, "FinalWave");
    w.killAll();
    EXPECT_TRUE(w.g.gm().won());
}

// The last zombie of the final wave, hit by two peas in one frame: it dies once, the count reaches
// zero once and the win is declared once, in that frame.
TEST(Waves, TheLastZombieShotByTwoPeasInOneFrameDeclaresTheWinOnce) {
    WaveGame w(3);
    for (int i = 0; i < 3; ++i) {
        w.g.seconds(1.1);
        if (i < 2) w.killAll();
    }
    std::vector<game::Zombie*> last = w.alive();
    ASSERT_EQ(last.size(), 1u);
    ASSERT_TRUE(w.zm().isOver);
    game::Zombie& z = *last.front();
    z.bloodVolume = 1;
    const float y = w.g.session().levelData.zombieInitPosY.at(static_cast<size_t>(z.pos_row)) + 0.6f;
    const float x = z.gameObject().position().x - 0.3f;
    engine::log::Capture logs;
    for (int i = 0; i < 2; ++i) {
        auto* pea = w.g.engine().instantiate("Prefabs/Bullets/Pea", {x, y, 0})->getComponent<game::StraightBullet>();
        pea->initialize(z.pos_row);
    }
    for (int i = 0; i < 60 && !w.g.gm().won(); ++i) w.g.frames(1);
    EXPECT_TRUE(w.g.gm().won());
    EXPECT_FALSE(z.alive);
    EXPECT_EQ(w.zm().zombieNum_now, 0) << "counted dead once";
    for (const std::string& line : logs.lines()) EXPECT_EQ(line.find("ignored"), std::string::npos) << line;
}

TEST(Waves, ALastNodeThatSpawnsNothingOnAClearLawnWins) {
    WaveGame w(5, 1);  // difficulty 1: no extras
    w.g.seconds(1.1);
    w.killAll();
    EXPECT_FALSE(w.g.gm().won()) << "a node is still to come";
    w.g.seconds(1.1);
    EXPECT_TRUE(w.zm().isOver);
    EXPECT_TRUE(w.g.gm().won());
}

TEST(Waves, FlagWaveExtrasComeFromLevelFourAndDifficultyThree) {
    struct Case {
        int level, difficulty;
        size_t extras;
    } cases[] = {{3, 5, 0}, {5, 1, 0}, {5, 2, 0}, {5, 3, 1}, {5, 5, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", difficulty " + std::to_string(c.difficulty));
        WaveGame w(c.level, c.difficulty);
        // The extras' kinds are plain zombies under the flag and horn names.
        auto& zm = w.zm();
        zm.zombies.push_back(zm.zombies.front());
        zm.zombiesName["FlagZombie"] = static_cast<int>(zm.zombies.size()) - 1;
        zm.zombiesName["HornZombie"] = static_cast<int>(zm.zombies.size()) - 1;
        w.g.seconds(1.1);
        size_t first = c.level == 3 ? 5 : 1;  // level 3 opens with five plain spawns, level 5 with a wave of one
        EXPECT_EQ(w.alive().size(), first + c.extras);
    }
}

TEST(Waves, AnUnknownKindIsALogLineAndNothingIsSpawnedOrCounted) {
    WaveGame w(3);
    engine::log::Capture logs;
    w.zm().BossGenerateZombies(2, "NoSuchZombie");
    w.g.frames(1);
    EXPECT_TRUE(w.alive().empty());
    EXPECT_EQ(w.zm().zombieNum_now, 0);
    EXPECT_TRUE(logs.contains("no zombie template named \"NoSuchZombie\"")) << "one line per spawn asked for";
    w.g.seconds(1.1);
    EXPECT_EQ(w.alive().size(), 5u) << "the level keeps running";
}

// Summons and schedules stop at the cap on living zombies, with one log line, and the level goes on.
TEST(Waves, NoMoreZombiesComeThanTheLawnHolds) {
    WaveGame w(3);
    while (w.zm().zombieNum_now == 0) w.g.frames(1);
    w.zm().mostZombies = 7;
    engine::log::Capture logs;
    w.zm().BossGenerateZombies(4, "NormZombie");
    w.zm().BossGenerateZombies(3, "NormZombie");
    w.g.frames(1);
    EXPECT_EQ(w.alive().size(), 7u);
    EXPECT_EQ(w.zm().zombieNum_now, 7);
    int told = 0;
    for (const std::string& line : logs.lines()) told += line.find("the most a lawn holds") != std::string::npos;
    EXPECT_EQ(told, 1) << "told once";
    w.killAll();
    w.zm().BossGenerateZombies(1, "NormZombie");
    w.g.frames(1);
    EXPECT_EQ(w.alive().size(), 1u) << "room again once they fall";
}

}  // namespace
