// Roots and heads under attack: damage routing through the heads, the hit flash, healing, the
// wall-nut's wear pictures.
#include <gtest/gtest.h>

#include "core/scene.h"
#include "lawn/head.h"
#include "lawn/head_grid.h"
#include "lawn/highlight.h"
#include "lawn/lawn_game.h"
#include "lawn/plant.h"
#include "lawn/plant_grid.h"
#include "plants/wall_nut.h"
#include "render/sprite.h"

namespace {

using lawntest::LawnGame;

// The chain of pointers is not checked, so `part` has to name an object under the plant that
// carries a Sprite; a wrong name crashes the test instead of failing an expectation.
float highlight(game::Plant& p, const char* part) {
    return p.gameObject().find(part)->getComponent<engine::Sprite>()->material.getFloat("_HighLight", 1);
}

TEST(PlantDamage, ATwoSocketRootIsShieldedBySocketOneThenZero) {
    LawnGame g;
    // `place` hands back a reference to the plant in the cell. It is good only while the plant
    // stands, so once the root dies the tests look at the cell instead.
    game::Plant& root = g.place(2, 4, "PeaRoot1");
    root.socket(0)->plant("PeaHead", false, 2);
    root.socket(1)->plant("PeaHead", false, 2);
    g.run("wait 0.05");
    g.clearSounds();
    // beAttacked returns the root's own hit points, not the head's. Three bites of 100 use up the
    // 300 of the head in socket 1 while the root stays at 400.
    for (int bite = 0; bite < 3; ++bite) EXPECT_EQ(root.beAttacked(game::Hit::bite(100)), 400);
    EXPECT_FALSE(root.socket(1)->havePlanted) << "socket 1 takes the first bites";
    EXPECT_TRUE(root.socket(0)->havePlanted);
    EXPECT_TRUE(g.played("Sounds/Plants/beEated"));
    // The next 300 points of damage go to the head in socket 0. Only the seventh bite reaches the
    // root and takes it from 400 to 300.
    for (int bite = 0; bite < 3; ++bite) root.beAttacked(game::Hit::bite(100));
    EXPECT_FALSE(root.socket(0)->havePlanted);
    EXPECT_EQ(root.bloodVolume, 400);
    EXPECT_EQ(root.beAttacked(game::Hit::bite(100)), 300) << "with no head left the root is bitten";
    g.run("wait 0.05");
    EXPECT_EQ(g.rootName(2, 4), "PeaRoot1");
    // A bite equal to the 300 points left brings the root to exactly 0, which is enough to kill it
    // and free the cell.
    EXPECT_EQ(root.beAttacked(game::Hit::bite(300)), 0);
    EXPECT_FALSE(g.cell(2, 4).havePlanted);
}

TEST(PlantDamage, TheGardenersCutTakesTheShieldingHeadThenTheRoot) {
    LawnGame g;
    game::Plant& root = g.place(2, 4, "PeaRoot2");
    root.socket(2)->plant("PeaHead", false, 2);
    root.socket(3)->plant("PeaHead", false, 2);
    // Both heads were planted under the same name, so one is renamed to let the string returned by
    // beCut tell which socket was cut first.
    root.socket(3)->nowHead->setName("PeaHead_PeaRoot");
    EXPECT_EQ(root.beCut(), "PeaHead_PeaRoot") << "socket 3 comes before 2";
    EXPECT_EQ(root.beCut(), "PeaHead");
    // With both heads gone the third cut falls on the root itself, and the cell becomes free.
    EXPECT_EQ(root.beCut(), "");
    EXPECT_FALSE(g.cell(2, 4).havePlanted);
}

TEST(PlantFlash, EveryHitTweensTheHighlightUpAndBack) {
    LawnGame g;
    game::Plant& root = g.place(2, 4, "PeaRoot");
    root.beAttacked(game::Hit::shot(10));
    // The flash is followed by frame count: still climbing after 1 frame, at its peak of 1.5 after
    // 3, and back at 1 with no tween left after 6.
    g.engine().runFrames(1);
    float rising = highlight(root, "Leaves");
    EXPECT_GT(rising, 1.0f);
    EXPECT_LT(rising, 1.5f);
    g.engine().runFrames(2);
    EXPECT_FLOAT_EQ(highlight(root, "Leaves"), 1.5f);
    EXPECT_FLOAT_EQ(highlight(root, "Shadow"), 1.0f) << "the shadow does not flash";
    g.engine().runFrames(3);
    EXPECT_FLOAT_EQ(highlight(root, "Leaves"), 1.0f);
    EXPECT_EQ(g.engine().time().activeTweens(), 0u);

    // No frame runs between these two hits, so neither flash has moved on when the tweens are
    // counted: 3 sprites times 2 hits gives 6.
    root.beAttacked(game::Hit::shot(10));
    root.beAttacked(game::Hit::shot(10));
    size_t lit = game::gatherHighlightSprites(root.gameObject()).size();
    EXPECT_EQ(lit, 3u);  // stalk, leaves, socket
    EXPECT_EQ(g.engine().time().activeTweens(), 2 * lit) << "each hit starts its own flash on every sprite";
    // The plant dies with its tweens still running. Ten frames outlast the six of a whole flash,
    // so a tween that went on after its sprite was destroyed would have run by then.
    root.die(game::DeathReason::Shovel);
    g.engine().runFrames(10);
    EXPECT_EQ(g.engine().time().activeTweens(), 0u) << "the flash of a destroyed plant ends quietly";
}

TEST(PlantHealth, PercentDamageAndHealingCappedAtFull) {
    LawnGame g;
    game::Plant& root = g.place(2, 4, "PeaRoot");
    // A quarter of the full 300 is 75, which leaves 225.
    EXPECT_EQ(root.beAttacked(game::Hit::percent(0.25f)), 225);
    // 225 + 100 would be 325, so this heal has to be cut to 300, yet it still shows its effect
    // because some points were missing.
    root.recover(100);
    EXPECT_EQ(root.bloodVolume, 300);
    EXPECT_NE(root.gameObject().find("Recover(Clone)"), nullptr);
    g.run("wait 1");
    EXPECT_EQ(root.gameObject().find("Recover(Clone)"), nullptr) << "the effect goes once played";
    root.recover(100);
    g.engine().runFrames(1);
    EXPECT_EQ(root.gameObject().find("Recover(Clone)"), nullptr) << "nothing to heal at full hit points";
}

// A needle's share is the root's own: a head that takes every bite is passed over.
TEST(PlantHealth, APercentHitFallsOnTheRootPastItsHeads) {
    for (const char* root : {"PeaRoot", "PeaRoot1", "PeaRoot2", "Mine"}) {
        SCOPED_TRACE(root);
        LawnGame g;
        game::Plant& p = g.place(2, 4, root);
        // The heads go in through the root's own plantHead, and the Mine is given a PotatoHead
        // where the other roots get a PeaHead.
        p.plantHead(0, true, std::string(root) == "Mine" ? "PotatoHead" : "PeaHead");
        g.run("wait 0.05");
        game::Head* head = p.socket(0)->head();
        ASSERT_NE(head, nullptr);
        // Both amounts are read from the plants before the hit, so the expectations hold for each
        // root whatever its hit points are.
        const int headBefore = head->bloodVolume;
        const int full = p.bloodVolumeMax;
        // The expected loss is rounded down by integer division; a root of 400 keeps 400 - 200 =
        // 200.
        EXPECT_EQ(p.beAttacked(game::Hit::percent(0.5f)), full - full / 2);
        EXPECT_EQ(head->bloodVolume, headBefore);
        // This bite shows that the head was shielding the root all along. Without it, an untouched
        // head could just as well mean a head that takes no hits.
        p.beAttacked(game::Hit::bite(10));
        EXPECT_EQ(head->bloodVolume, headBefore - 10) << "a bite goes to the head";
    }
}

TEST(WallNutWear, PicturesFollowTheHitPointsAndHealingClimbsBackOneStep) {
    LawnGame g;
    auto& nut = static_cast<game::WallNut&>(g.place(2, 4, "WallNut"));
    nut.socket(0)->plant("PeaHead", false, 2);
    // The picture is looked up afresh on each call, so the lambda shows the state after the latest
    // hit or heal.
    auto picture = [&] { return nut.body->getComponent<engine::Sprite>()->picture.path; };
    // The amounts below are chosen around thresholds of two thirds and one third of 4000, so with
    // another maximum the rest of the test would mean nothing.
    ASSERT_EQ(nut.bloodVolumeMax, 4000);  // wear at 2666 and 1333

    // 4000 - 1334 lands exactly on 2666, so reaching the threshold already changes the picture.
    nut.beAttacked(game::Hit::bite(1334));
    EXPECT_EQ(picture(), "Sprites/Plants/WallNut/Wallnut_Cracked1");
    EXPECT_EQ(nut.socket(0)->head()->bloodVolume, 300) << "the head on the nut takes no hits";
    // 2666 - 1400 = 1266, below the second threshold of 1333.
    nut.beAttacked(game::Hit::bite(1400));
    EXPECT_EQ(picture(), "Sprites/Plants/WallNut/Wallnut_Cracked2");
    // 1266 + 1000 = 2266 lies between the two thresholds, so the nut goes back one picture and not
    // straight to the whole one.
    nut.recover(1000);
    EXPECT_EQ(picture(), "Sprites/Plants/WallNut/Wallnut_Cracked1");
    nut.recover(1000);
    EXPECT_EQ(nut.bloodVolume, 3266);
    EXPECT_EQ(picture(), "Sprites/Plants/WallNut/Wallnut_Body");

    // 3266 - 3000 = 266 crosses both thresholds in one hit, so the picture has to follow from the
    // hit points left and not from a count of hits.
    nut.beAttacked(game::Hit::bite(3000));
    EXPECT_EQ(picture(), "Sprites/Plants/WallNut/Wallnut_Cracked2") << "one big hit skips a picture";
    // The share is taken from the maximum: 400 points against the 266 left. A tenth of what was
    // left would be about 27 and the nut would survive.
    nut.beAttacked(game::Hit::percent(0.1f));
    EXPECT_FALSE(g.cell(2, 4).havePlanted) << "a tenth of 4000 finishes the last 266";
}

TEST(PlantLayers, APlantedRootAndItsHeadTakeTheDrawLayerOfTheirCellAndSocket) {
    LawnGame g;
    g.setSun(500);
    // Root and head are planted through their cards here, not with `place`, so the layers are
    // checked on the path that a player's planting takes.
    g.run("card PeaRoot\ncell 2 4\ncard PeaHead\ncell 2 4\nwait 0.05");
    game::Plant* root = g.root(2, 4);
    ASSERT_NE(root, nullptr);
    const std::string& cellLayer = g.cell(2, 4).getComponent<engine::Sprite>()->sortingLayer;
    for (const char* part : {"Stalk", "Leaves", "Head0"})
        EXPECT_EQ(root->gameObject().find(part)->getComponent<engine::Sprite>()->sortingLayer, cellLayer) << part;
    EXPECT_EQ(root->gameObject().find("Shadow")->getComponent<engine::Sprite>()->sortingLayer, "Plant")
        << "the shadow does not light up and keeps its own layer";
    game::HeadGrid* socket = root->socket(0);
    ASSERT_NE(socket->head(), nullptr);
    const std::string& socketLayer = socket->getComponent<engine::Sprite>()->sortingLayer;
    for (const char* part : {"Leaf", "Head"})
        EXPECT_EQ(socket->nowHead->find(part)->getComponent<engine::Sprite>()->sortingLayer, socketLayer) << part;
}

TEST(MultiImagePlant, ItsPartsMoveIntoTheCellsDrawLayerAfterTheCellsOrder) {
    LawnGame g;
    game::Plant& plant = g.place(2, 4, "ManyParts");
    auto* cellSprite = g.cell(2, 4).getComponent<engine::Sprite>();
    auto sprite = [&](const char* part) { return plant.gameObject().find(part)->getComponent<engine::Sprite>(); };
    for (const char* part : {"Body", "Hat"}) EXPECT_EQ(sprite(part)->sortingLayer, cellSprite->sortingLayer) << part;
    // The cell's order is added on top of a different number for each part, so Hat stays one above
    // Body whichever cell the plant stands in.
    EXPECT_EQ(sprite("Body")->sortingOrder, 2 + cellSprite->sortingOrder);
    EXPECT_EQ(sprite("Hat")->sortingOrder, 3 + cellSprite->sortingOrder) << "inactive parts too";
    // Glow gets neither the cell's layer nor its order added: it stays in "Effect" at 1.
    EXPECT_EQ(sprite("Glow")->sortingLayer, "Effect");
    EXPECT_EQ(sprite("Glow")->sortingOrder, 1);
}

}  // namespace
