// The potato mine and its potato head in the real game: the wait under the mound, arming, the crush
// in its row, a spent or killed head leaving the mine standing, the potato head on a root that is no
// mine, the potato explosion's row and time limits, and the new cards in a level.
#include "plants/potato_mine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim/animator.h"
#include "cards/card.h"
#include "cards/plant_info.h"
#include "core/game_object.h"
#include "core/scene.h"
#include "engine.h"
#include "lawn/head_grid.h"
#include "lawn/plant_grid.h"
#include "physics/collider.h"
#include "plants/sensors_game.h"
#include "resources/resources.h"
#include "zombies/shield2.h"

namespace {

using sensortest::SensorGame;

// Follows a potato head from planting to its end, on a mine, on a pea root and as a bare
// explosion. The head's collider tells whether it can crush, the animators carry the grown and
// burst flags, and the mine's mound shows whether the mine is buried. The tests move through
// growing, arming and bursting with timed waits, so each check depends on the waits before it.
// Objects that may be destroyed on the way are held as Refs and asked whether they still exist.
// The last test goes through the cards instead and checks the sun paid and the cooling.
bool colliderOn(game::Head& h) { return h.getComponent<engine::BoxCollider>()->enabled(); }
bool animating(engine::GameObject& o) { return o.getComponent<engine::Animator>()->enabled(); }

// A potato mine in cell (2, 1) with a potato head planted on it from the cards, as a player does.
struct MineGame {
    SensorGame s;
    game::PotatoMine* mine = nullptr;
    engine::Ref<engine::GameObject> mud;
    MineGame() {
        s.g.setSun(1000);
        s.g.run("card Mine\ncell 2 1\nwait 0.05");
        mine = dynamic_cast<game::PotatoMine*>(s.g.root(2, 1));
        // Taken only when the cast succeeded; the tests assert the mine before they use either.
        if (mine) mud = mine->mud;
    }
    // From the card the first time; later (when a sun may have dropped where the press lands) granted.
    game::PotatoHead* plantHead(bool fromCard = true) {
        if (fromCard) s.g.run("card PotatoHead\ncell 2 1");
        else if (mine) mine->plantHead(0, true, "PotatoHead");
        // Both ways of planting need this short run before the socket is read; it also counts
        // toward the growing time.
        s.g.run("wait 0.05");
        game::HeadGrid* socket = mine ? mine->socket(0) : nullptr;
        return socket ? dynamic_cast<game::PotatoHead*>(socket->head()) : nullptr;
    }
    float x() const { return mine->gameObject().position().x; }
};

TEST(PotatoMine, AHeadOnABuriedMineWaitsItsGrowingTimeThenArmsAndCrushesTheFirstZombieOfItsRow) {
    MineGame m;
    ASSERT_NE(m.mine, nullptr);
    EXPECT_FALSE(animating(m.mine->gameObject())) << "buried, the mine keeps still";
    game::PotatoHead* head = m.plantHead();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->gameObject().name(), "PotatoHead");
    engine::Ref<engine::GameObject> headObject(&head->gameObject());
    // On a mine, the grown and burst flags are read from the mine's animator; on a pea root they
    // are read from the head's own.
    engine::Animator& mineAnim = SensorGame::animatorOf(m.mine->gameObject());

    // Touched while it grows: nothing.
    engine::Ref<game::Zombie> early(&m.s.zombie(2, m.x(), std::nullopt, "StillZombie"));
    m.s.g.clearSounds();
    // With the 0.05 s after planting this stops at about 14.85 s, just short of the 15 s of
    // growing.
    m.s.wait(14.8f);
    EXPECT_FALSE(animating(head->gameObject()));
    EXPECT_FALSE(colliderOn(*head));
    EXPECT_TRUE(m.mud->activeSelf());
    ASSERT_TRUE(early);
    EXPECT_TRUE(early->alive);
    EXPECT_FALSE(m.s.g.played("Sounds/Plants/PotatoMine/arm"));
    // It stands right over the mine, so it has to go before the box comes on, or it would be
    // crushed in place of the later victim.
    m.s.remove(early->gameObject());

    m.s.wait(0.3f);
    EXPECT_TRUE(m.s.g.played("Sounds/Plants/PotatoMine/arm")) << "the mine's arming sound at 15 s";
    EXPECT_TRUE(animating(head->gameObject()));
    EXPECT_TRUE(animating(m.mine->gameObject()));
    // Arming takes a while after its sound: the box is checked at about 16.35 s, not at 15 s.
    m.s.wait(1.2f);
    EXPECT_TRUE(colliderOn(*head)) << "ready";
    EXPECT_TRUE(head->armed());
    EXPECT_TRUE(mineAnim.getBool("haveGrouth"));
    EXPECT_FALSE(m.mud->activeSelf()) << "the mound is cleared";

    // It belongs to row 1 but stands on row 2's line, so it overlaps the armed box and only its
    // row can spare it.
    engine::Ref<game::Zombie> other(&m.s.zombie(1, m.x(), 2, "StillZombie"));
    m.s.wait(0.1f);
    ASSERT_TRUE(other) << "a zombie of another row over the mine is left alone";
    EXPECT_FALSE(mineAnim.getBool("boomed"));

    engine::Ref<game::Zombie> victim(&m.s.zombie(2, m.x() + 0.1f, std::nullopt, "StillZombie"));
    m.s.wait(0.1f);
    EXPECT_FALSE(victim) << "crushed";
    EXPECT_TRUE(mineAnim.getBool("boomed"));
    EXPECT_TRUE(m.s.g.played("Sounds/Plants/PotatoMine/explode"));
    EXPECT_FALSE(colliderOn(*head));
    EXPECT_TRUE(other);

    m.s.wait(1.2f);
    EXPECT_FALSE(headObject) << "the spent head is gone";
    ASSERT_EQ(m.s.g.root(2, 1), m.mine) << "the mine stays";
    EXPECT_TRUE(m.mud->activeSelf()) << "under its mound again";
    EXPECT_FALSE(m.mine->socket(0)->havePlanted);

    game::PotatoHead* again = m.plantHead(false);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(animating(again->gameObject())) << "an armed mine does not wait";
    // About a second is enough here, since only the arming is left and the 15 s of growing are
    // skipped.
    m.s.wait(1.1f);
    EXPECT_TRUE(colliderOn(*again));
}

TEST(PotatoMine, ItsHeadTakesTheHitsAndDyingShowsTheMoundAndLeavesTheRoot) {
    MineGame m;
    ASSERT_NE(m.mine, nullptr);
    game::PotatoHead* head = m.plantHead();
    ASSERT_NE(head, nullptr);
    m.s.wait(16.5f);
    ASSERT_FALSE(m.mud->activeSelf());
    const int full = head->bloodVolume;
    // The value returned is the mine's own hit points, still 300 because the head took the bite.
    EXPECT_EQ(m.mine->beAttacked(game::Hit::bite(100)), 300);
    EXPECT_EQ(head->bloodVolume, full - 100);

    engine::Ref<engine::GameObject> headObject(&head->gameObject());
    m.s.g.clearSounds();
    // The head has full - 100 left, so this bite is 100 more than it needs. The surplus does not
    // reach the mine, which goes from 300 to 200 only with the next bite.
    m.mine->beAttacked(game::Hit::bite(full));
    m.s.wait(0.05f);
    EXPECT_FALSE(headObject);
    EXPECT_TRUE(m.mud->activeSelf());
    EXPECT_TRUE(m.s.g.played("Sounds/Plants/beEated"));
    ASSERT_EQ(m.s.g.root(2, 1), m.mine);
    EXPECT_EQ(m.mine->beAttacked(game::Hit::bite(100)), 200) << "bare, the mine is bitten itself";
}

// Zombies walking in from the right, as they come in play: the armed head's box must meet them
// before they stop against the mine's own box to bite it. A zombie that stops there is still at
// its meal 4 s later.
TEST(PotatoMine, ArmedItCrushesAZombieWalkingInOnEveryRowUnarmedItIsEaten) {
    SensorGame s;
    std::vector<game::PotatoMine*> mines;
    for (int row = 0; row < 5; ++row) {
        auto* mine = dynamic_cast<game::PotatoMine*>(&s.g.place(row, 1, "Mine"));
        ASSERT_NE(mine, nullptr);
        mine->plantHead(0, true, "PotatoHead");
        mines.push_back(mine);
    }
    s.wait(16.5f);
    std::vector<engine::Ref<game::Zombie>> walkers;
    for (game::PotatoMine* mine : mines) {
        ASSERT_TRUE(dynamic_cast<game::PotatoHead*>(mine->socket(0)->head())->armed());
        walkers.emplace_back(&s.g.spawnAt(mine->row, mine->gameObject().position().x + 1.0f));
    }
    s.wait(4.0f);
    for (game::PotatoMine* mine : mines) {
        SCOPED_TRACE("row " + std::to_string(mine->row));
        // The mines were added in row order from 0 to 4, so a row number is also the index of its
        // walker.
        const engine::Ref<game::Zombie>& z = walkers[static_cast<size_t>(mine->row)];
        // A crushed zombie may be gone already or still be dying; the empty Ref is tested first so
        // that it is not followed.
        EXPECT_TRUE(!z || !z->alive) << "crushed, not stopped to bite";
        EXPECT_EQ(s.g.root(mine->row, 1), mine) << "the mine stays";
        EXPECT_EQ(mine->bloodVolume, 300) << "unbitten";
    }

    // A head still growing has its box off: the zombie walks up and eats head and mine.
    SensorGame u;
    auto* mine = dynamic_cast<game::PotatoMine*>(&u.g.place(2, 1, "Mine"));
    ASSERT_NE(mine, nullptr);
    mine->plantHead(0, true, "PotatoHead");
    engine::Ref<game::Zombie> eater(&u.g.spawnAt(2, mine->gameObject().position().x + 1.0f));
    // Shorter than the 15 s of growing, so the head stays unarmed for the whole meal.
    u.wait(12.0f);
    ASSERT_TRUE(eater);
    EXPECT_TRUE(eater->alive);
    EXPECT_EQ(eater->bloodVolume, 270);
    EXPECT_EQ(u.g.root(2, 1), nullptr) << "eaten";
}

TEST(PotatoHeadOffAMine, GrowsAndArmsByItselfAndCrushesAsOnAMine) {
    SensorGame s;
    s.g.setSun(1000);
    s.g.run("card PeaRoot\ncell 2 1\ncard PotatoHead\ncell 2 1\nwait 0.05");
    game::Plant* root = s.g.root(2, 1);
    ASSERT_NE(root, nullptr);
    auto* head = dynamic_cast<game::PotatoHead*>(root->socket(0)->head());
    ASSERT_NE(head, nullptr) << "the plain potato head, there being no combined form for a pea root";
    engine::Animator& anim = SensorGame::animatorOf(head->gameObject());
    const float x = root->gameObject().position().x;

    s.g.clearSounds();
    s.wait(14.8f);
    EXPECT_FALSE(anim.enabled());
    EXPECT_FALSE(head->armed());
    // About 16.35 s after planting, the same schedule as on a mine.
    s.wait(1.5f);
    EXPECT_TRUE(s.g.played("Sounds/Plants/PotatoMine/arm")) << "it plays the arming sound itself";
    EXPECT_TRUE(anim.getBool("haveGrouth"));
    EXPECT_TRUE(head->armed());
    EXPECT_TRUE(colliderOn(*head));

    engine::Ref<game::Zombie> victim(&s.zombie(2, x + 0.1f, std::nullopt, "StillZombie"));
    s.wait(0.1f);
    EXPECT_FALSE(victim);
    // Read before the next wait, because the animator goes away with the spent head.
    EXPECT_TRUE(anim.getBool("boomed"));
    s.wait(1.2f);
    EXPECT_EQ(s.g.heads(2, 1)[0], "") << "spent";
    EXPECT_EQ(s.g.rootName(2, 1), "PeaRoot") << "the root it stood on stays";
}

TEST(PotatoExplosion, CrushesOnlyItsOwnRowAndOnlyInItsFirstFifthOfASecond) {
    SensorGame s;
    const float x = 1.0f;
    const engine::Vec3 at{x, s.rowY(2) + 0.5f, 0};
    // Everything stands in row 2's line, so only the row filter tells them apart.
    engine::Ref<game::Zombie> own(&s.zombie(2, x, std::nullopt, "StillZombie"));
    engine::Ref<game::Zombie> below(&s.zombie(1, x + 0.1f, 2, "StillZombie"));
    engine::Ref<game::Zombie> above(&s.zombie(3, x - 0.1f, 2, "StillZombie"));
    engine::Ref<engine::GameObject> ownArmour(&s.armour(2, x + 0.2f, 2));
    engine::Ref<engine::GameObject> otherArmour(&s.armour(3, x - 0.2f, 2));
    s.wait(0.05f);

    // The explosion removes itself, so it is held as a Ref to see both that it outlives its
    // crushing time and that it ends.
    engine::Ref<engine::GameObject> blast(game::potatoExplosion(s.g.engine(), at, 2));
    ASSERT_TRUE(blast);
    s.wait(0.1f);
    EXPECT_FALSE(own);
    EXPECT_FALSE(ownArmour) << "its row's held armour takes 1800";
    ASSERT_TRUE(below);
    ASSERT_TRUE(above);
    EXPECT_EQ(below->bloodVolume, below->bloodVolumeMax);
    EXPECT_EQ(above->bloodVolume, above->bloodVolumeMax);
    ASSERT_TRUE(otherArmour);
    // The spared armour still has its 500, far less than the 1800 dealt to the one in the
    // explosion's row.
    EXPECT_EQ(otherArmour->getComponent<game::Shield2>()->bloodVolume, 500);

    // Brings the explosion to about 0.25 s, past its 0.2 s of crushing but well before it
    // disappears.
    s.wait(0.15f);
    engine::Ref<game::Zombie> late(&s.zombie(2, x, std::nullopt, "StillZombie"));
    s.wait(0.1f);
    ASSERT_TRUE(late) << "after 0.2 s the explosion is inert";
    EXPECT_TRUE(late->alive);
    ASSERT_TRUE(blast);
    s.wait(0.8f);
    EXPECT_FALSE(blast) << "gone a second after it burst";
}

TEST(NutAndPotatoCards, ArePlantedFromTheirRecordsInALevel) {
    SensorGame s;
    std::vector<std::string> problems;
    std::vector<game::PlantInfo> records = game::loadPlantData(s.g.engine().resources(), problems);
    EXPECT_TRUE(problems.empty());
    // A missing name marks the test failed but does not stop it: an empty record comes back and
    // the checks after it still run.
    auto record = [&](const std::string& name) {
        for (const game::PlantInfo& p : records)
            if (p.name == name) return p;
        ADD_FAILURE() << "no record " << name;
        return game::PlantInfo{};
    };
    const game::PlantInfo tall = record("WallNut1"), mine = record("Mine"), potato = record("PotatoHead");
    EXPECT_EQ(potato.root, "Mine");

    s.g.setSun(1000);
    s.g.run("card WallNut1\ncell 0 0\ncard Mine\ncell 1 0\nwait 0.05");
    EXPECT_EQ(s.g.rootName(0, 0), "WallNut1");
    EXPECT_EQ(s.g.rootName(1, 0), "Mine");
    EXPECT_EQ(s.g.sun(), 1000 - tall.needSun - mine.needSun);

    // A potato head on bare ground brings its mine along, paying both.
    game::Card& mineCard = s.g.seedCard(mine);
    s.g.run("wait 0.05");
    mineCard.endCooling();  // a slow card starts the level cooling; this one is ready
    game::Card& head = s.g.hold(potato);
    s.g.run("cell 3 0\nwait 0.05");
    EXPECT_EQ(s.g.rootName(3, 0), "Mine");
    EXPECT_EQ(s.g.heads(3, 0)[0], "PotatoHead");
    // The mine is paid for twice, once from its own card in row 1 and once along with the head in
    // row 3.
    EXPECT_EQ(s.g.sun(), 1000 - tall.needSun - 2 * mine.needSun - potato.needSun);
    EXPECT_TRUE(head.coolingState);
    // Only the potato card goes into cooling; the mine it brought along leaves the mine's card
    // ready.
    EXPECT_FALSE(mineCard.coolingState);
}

}  // namespace
