// The pea head on a pea root: four shots, its glow dimming with each, then it withers and frees its
// socket; the root stays.
#include "plants/ph_pea_root.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_object.h"
#include "lawn/head_grid.h"
#include "lawn/plant.h"
#include "plants/pea_game.h"
#include "render/sprite.h"
#include "zombies/zombie.h"

namespace {

using peatest::PeaGame;

// Plants a pea root and a pea head from the cards and follows the combined head through its four
// shots. Two tests call the head's operations by hand, dimming, firing and lighting in the order
// the glow is checked, while the last lets a zombie trigger the shots in play. The shots are read
// from the game's log, which has to be refreshed after firing by hand. The head is a raw pointer,
// good only until the frame after the fourth shot.
struct PeaOnPeaRoot {
    PeaGame g;
    game::PH_PeaRoot* head = nullptr;
    PeaOnPeaRoot() {
        g.run("card PeaRoot\ncell 2 0\ncard PeaHead\ncell 2 0\nwait 0.1");
        head = dynamic_cast<game::PH_PeaRoot*>(&g.head(2, 0));
    }
};

TEST(PeaHeadOnAPeaRoot, IsItsCombinedFormWithFourShotsAndAFullGlow) {
    PeaOnPeaRoot s;
    EXPECT_EQ(s.g.heads(2, 0)[0], "PeaHead_PeaRoot");
    ASSERT_NE(s.head, nullptr);
    EXPECT_EQ(s.head->potatoNum, 4);
    ASSERT_TRUE(s.head->red);
    EXPECT_FLOAT_EQ(s.head->red->color.a, 1);
}

TEST(PeaHeadOnAPeaRoot, EachShotSetsTheGlowToWhatWasLeftAndTheFourthEndsTheHeadNotTheRoot) {
    PeaOnPeaRoot s;
    ASSERT_NE(s.head, nullptr);
    game::Plant* root = s.g.root(2, 0);
    const int rootBlood = root->bloodVolume;
    // Held as a Ref so that it can still be asked for after the head, and the sprite with it, is
    // destroyed.
    engine::Ref<engine::Sprite> red = s.head->red;
    s.g.clearSounds();
    for (float alpha : {1.0f, 0.75f, 0.5f, 0.25f}) {
        // Going dark first proves that the shot itself sets the glow: the first shows 1, leaves
        // three of four shots, and the next lighting shows 0.75.
        s.head->donotLight();
        s.head->fireEvent();
        EXPECT_FLOAT_EQ(red->color.a, alpha);
        if (alpha > 0.25f) {
            s.head->donotLight();
            EXPECT_FLOAT_EQ(red->color.a, 0) << "dimmed between shots";
            s.head->Onlight();
            EXPECT_FLOAT_EQ(red->color.a, alpha - 0.25f) << "lit again: the shots left";
        }
    }
    s.g.look();
    EXPECT_EQ(s.g.shots.size(), 4u);
    s.head->fireEvent();  // a clip event in its last frame
    s.g.look();
    EXPECT_EQ(s.g.shots.size(), 4u) << "no fifth shot";

    s.g.harness().frames(1);
    EXPECT_FALSE(red) << "the head is gone";
    EXPECT_EQ(s.g.heads(2, 0)[0], "");
    ASSERT_EQ(s.g.root(2, 0), root) << "the root stays";
    EXPECT_EQ(root->bloodVolume, rootBlood);
    EXPECT_FALSE(root->socket(0)->havePlanted) << "the socket is free again";
    // The whole list is compared, so a fifth sound of any kind fails too.
    EXPECT_EQ(s.g.harness().playedClips(), std::vector<std::string>(4, "Sounds/Plants/pea/shoot"))
        << "a shot sound each, and it withers silently";

    s.g.run("card PeaHead\ncell 2 0\nwait 0.1");
    EXPECT_EQ(s.g.heads(2, 0)[0], "PeaHead_PeaRoot") << "a new head takes the freed socket";
}

TEST(PeaHeadOnAPeaRoot, InTheGameFiresFourTimesAtAZombieOfItsRowAndWithers) {
    PeaOnPeaRoot s;
    game::Zombie& z = s.g.spawnAt(2, 3.5f);
    z.bloodVolume = 5000;  // it must outlast the head
    s.g.watch(8);
    ASSERT_EQ(s.g.shots.size(), 4u);
    for (const peatest::Shot& shot : s.g.shots) {
        EXPECT_EQ(shot.name, "HeavyPea");
        EXPECT_GT(shot.speedX, 0);
    }
    EXPECT_EQ(s.g.heads(2, 0)[0], "");
    EXPECT_EQ(s.g.rootName(2, 0), "PeaRoot");
    // 5000 - 360 leaves 4640.
    EXPECT_EQ(z.bloodVolume, 5000 - 4 * 90) << "all four heavy peas hit";
}

}  // namespace
