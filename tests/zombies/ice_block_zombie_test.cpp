// The ice-block zombie on the real game: its block cracks and falls at its thresholds, one stage per
// hit, shown through its sprite-library labels; fire melts it; the parts that wait in the ice draw
// in the zombie's row once they show.
#include <gtest/gtest.h>

#include "render/sprite.h"
#include "render/sprite_library.h"
#include "zombies/flash_effect.h"
#include "zombies/ice_block_zombie.h"
#include "zombies/zombie_game.h"

namespace {

using game::IceBlockZombieState;
using zombietest::ZombieGame;

// The cast checks that the template really builds this class, and throws if it does not. One frame
// is run before the zombie is handed over, so tests start from its set-up state.
game::IceBlockZombie& iceBlock(ZombieGame& g) {
    auto* z = dynamic_cast<game::IceBlockZombie*>(&g.spawn(2, "IceBlockZombie"));
    if (!z) throw std::runtime_error("not an ice-block zombie");
    g.engine().runFrames(1);
    return *z;
}

// The label is what the resolver was asked for and the picture is what the sprite shows. Tests
// read both, since a new label that never reached the sprite would otherwise go unnoticed.
std::string labelOf(const engine::Ref<engine::GameObject>& part) { return part->getComponent<engine::SpriteResolver>()->label; }
std::string pictureOf(const engine::Ref<engine::GameObject>& part) { return part->getComponent<engine::Sprite>()->picture.path; }

// The steps wear down one zombie in turn, so their order matters. The hit of 460 takes it from 960
// to 500, beyond two thresholds, but moves one stage. The next hit, of a single point, brings the
// second stage. At the low end 101 points still keep the arm and 100 lose it.
TEST(IceBlockZombie, TheBlockGivesOneStageAHitAtItsThresholds) {
    ZombieGame g;
    game::IceBlockZombie& z = iceBlock(g);
    ASSERT_EQ(z.bloodVolume, 1000);
    EXPECT_EQ(labelOf(z.hat), "IceCompete");
    EXPECT_FALSE(z.outerarm_upper->activeSelf()) << "the arms wait in the ice";
    EXPECT_FALSE(z.jaw->activeSelf());
    const std::string whole = pictureOf(z.hat);

    struct Step {
        int hurt;
        int left;
        IceBlockZombieState state;
        const char* label;
    } steps[] = {
        {40, 960, IceBlockZombieState::IceCompete, "IceCompete"},      // above 950: whole
        {460, 500, IceBlockZombieState::IceIncomplete1, "IceIncomplete1"},  // past 600 too, yet one stage only
        {1, 499, IceBlockZombieState::IceIncomplete2, "IceIncomplete2"},
        {150, 349, IceBlockZombieState::IceIncomplete2, "IceIncomplete2"},
        {149, 200, IceBlockZombieState::NoIce, "NoIce"},
        {99, 101, IceBlockZombieState::NoIce, "NoIce"},
        {1, 100, IceBlockZombieState::NoArm, "NoIce"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.left);
        z.beAttacked(game::Hit::shot(s.hurt));
        EXPECT_EQ(z.bloodVolume, s.left);
        EXPECT_EQ(z.iceState, s.state);
        EXPECT_EQ(labelOf(z.hat), s.label);
        // The label is turned into a string because comparing two char pointers would compare
        // addresses, not text.
        if (std::string(s.label) != "IceCompete") {
            EXPECT_NE(pictureOf(z.hat), whole);
        }
    }
    EXPECT_TRUE(z.jaw->activeSelf()) << "the thawed zombie shows its jaw";
    EXPECT_TRUE(z.outerarm_upper->activeSelf());
    EXPECT_FALSE(z.outerarm_lower->activeSelf()) << "the torn arm";
    EXPECT_FALSE(z.outerarm_hand->activeSelf());
    EXPECT_EQ(labelOf(z.outerarm_upper), "Incomplete");
    EXPECT_EQ(pictureOf(z.outerarm_upper), "Sprites/Zombies/NormalZombie/Zombie_outerarm_upper2");
}

TEST(IceBlockZombie, EachStageFlashesTheFrostGlintAndThePartsFromTheIceDrawInTheRow) {
    ZombieGame g;
    game::IceBlockZombie& z = iceBlock(g);
    auto* glint = z.gameObject().getComponentInChildren<game::FlashEffect>();
    ASSERT_NE(glint, nullptr);
    EXPECT_FALSE(glint->isFlashing);
    // This leaves 900 points, under the first threshold of 950, so the block cracks and the glint
    // starts.
    z.beAttacked(game::Hit::shot(100));
    EXPECT_TRUE(glint->isFlashing);
    g.run("wait 0.5");
    EXPECT_FALSE(glint->isFlashing);
    EXPECT_FLOAT_EQ(glint->getComponent<engine::Sprite>()->color.a, 0) << "clear again between cracks";

    // Three hits are needed to bare the zombie, as a hit moves one stage at most: 900 to 600
    // brings the second stage, and 600 to 200 the third.
    z.beAttacked(game::Hit::shot(300));
    z.beAttacked(game::Hit::shot(400));
    ASSERT_EQ(z.iceState, IceBlockZombieState::NoIce);
    for (const engine::Ref<engine::GameObject>* part : {&z.outerarm_upper, &z.outerarm_lower, &z.outerarm_hand, &z.jaw}) {
        engine::Sprite* s = (*part)->getComponent<engine::Sprite>();
        SCOPED_TRACE((*part)->name());
        EXPECT_EQ(s->sortingLayer, "Zombie-2");
        bool flashes = false;
        // The arm parts and jaw must also be in the zombie's own list of renderers, although they
        // were hidden when it was set up.
        for (auto& r : z.spriteRenderers) flashes |= r.get() == s;
        EXPECT_TRUE(flashes);
    }
}

// Fire takes 200 from the ice but does not bring it below 200, so 350 loses 150 and 399 loses 199.
// Once the ice is gone the loss is a plain 10, even with fewer than 200 points left.
TEST(IceBlockZombie, FireMeltsTheBlockAndBurnsTheBareZombieLikeAnyOther) {
    struct Case {
        const char* what;
        int start;
        IceBlockZombieState state;
        int left;
    } cases[] = {
        {"a thick block loses 200", 1000, IceBlockZombieState::IceCompete, 800},
        {"a thin block melts down to 200", 350, IceBlockZombieState::IceIncomplete2, 200},
        {"just under 400 still melts to 200", 399, IceBlockZombieState::IceIncomplete1, 200},
        {"the bare zombie takes 10", 150, IceBlockZombieState::NoIce, 140},
        {"the torn one too", 90, IceBlockZombieState::NoArm, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZombieGame g;
        game::IceBlockZombie& z = iceBlock(g);
        // Points and state are written together, because setting the points directly runs none of
        // the stage changes that a hit would.
        z.bloodVolume = c.start;
        z.iceState = c.state;
        z.beBurned();
        EXPECT_EQ(z.bloodVolume, c.left);
    }
}

TEST(IceBlockZombie, ItsHeadGoesWithoutAFallingHead) {
    ZombieGame g;
    game::IceBlockZombie& z = iceBlock(g);
    g.clearSounds();
    // One hit for all 1000 points kills at once: the rule of one stage a hit does not hold back
    // the damage. The hat and jaw are then hidden.
    z.beAttacked(game::Hit::shot(1000));
    EXPECT_FALSE(z.alive);
    EXPECT_EQ(g.deaths(), 1);
    EXPECT_FALSE(z.hat->activeSelf());
    EXPECT_FALSE(z.jaw->activeSelf());
    EXPECT_TRUE(g.played("Sounds/Zombies/fallhead")) << "the death's own sound still plays";
}

}  // namespace
