// Seed cards built from the card template in the real seed bank: frames, cost, cooling, the grey
// cover following the sun, belt cards and picking a card up.
#include "cards/card.h"

#include <gtest/gtest.h>

#include "core/scene.h"
#include "engine.h"
#include "lawn/lawn_game.h"
#include "lawn/planting_management.h"
#include "cards/sun_number.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"

namespace {

using lawntest::headCard;
using lawntest::rootCard;

// Puts a new card at the end of the bank and registers it with the sun counter, as the grey cover
// depends on what the counter tells its cards. The reference stays good only while the card's
// object exists.
game::Card& bankCard(lawntest::LawnGame& g, const game::PlantInfo& info, bool once = false) {
    engine::GameObject* o = g.engine().instantiate("Prefabs/UI/Card/Card", {}, {}, g.scene().find("Card Group"));
    EXPECT_NE(o, nullptr);
    auto* card = o->getComponent<game::Card>();
    // Set before init() and updateCard(), so the card is already known as a belt card when its
    // look is worked out.
    card->once = once;
    card->init(info);
    auto& counter = *g.scene().find("Sun Text")->getComponent<game::SunNumber>();
    // The group is copied, extended and handed back whole. Passing only the new card would drop
    // the ones added by earlier calls, and they would no longer follow the sun.
    std::vector<engine::Ref<game::Card>> group = counter.cardGroup;
    group.emplace_back(card);
    counter.setCardGroup(group);
    counter.updateCard();
    return *card;
}

// Asks for the button and the cover together, so a card that could be clicked under a grey cover
// does not count. A false result does not say which of the two was the reason.
bool usable(const game::Card& c) { return c.myButton->enabled() && !c.upperImageObj->activeSelf(); }

TEST(Card, FramesAndCostComeFromTheRecord) {
    lawntest::LawnGame g;
    struct Case {
        game::PlantInfo info;
        bool once;
        const char* frame;
        const char* cost;
    };
    // Plain heads have the ordinary frame. Among the purple ones it depends on the root: with
    // "PeaRoot" as its root the card has Card1Slot, and with an empty root Card2Slot. The last
    // card costs 50 in its record but shows 0, because it is a belt card.
    const Case cases[] = {
        {headCard("PeaHead", "PeaRoot", 75), false, "Sprites/UI/Card/CardFrame", "75"},
        {headCard("SnowPeaHead1", "PeaRoot", 150, true), false, "Sprites/UI/Card/Card1Slot", "150"},
        {{"PeaRoot", 7.5f, "", 50, true}, false, "Sprites/UI/Card/Card2Slot", "50"},
        {rootCard("WallNut", 50), true, "Sprites/UI/Card/Card2Slot", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info.name);
        game::Card& card = bankCard(g, c.info, c.once);
        EXPECT_EQ(card.getComponent<engine::Image>()->picture.path, c.frame);
        EXPECT_EQ(card.plantImage->picture.path, "Sprites/Plants/" + c.info.name);
        EXPECT_EQ(card.sunText->text, c.cost);
    }
}

TEST(Card, AQuickCardIsReadyAtOnceAndASlowOneCoolsInFull) {
    lawntest::LawnGame g;
    // More than enough sun for both cards, so cooling is the only thing left that can make one of
    // them unusable.
    g.setSun(1000);
    game::Card& quick = bankCard(g, rootCard("PeaRoot", 50));
    game::Card& slow = bankCard(g, {"WallNut", 30, "", 50, false});
    g.harness().frames(1);
    EXPECT_TRUE(usable(quick));
    EXPECT_FALSE(usable(slow));
    EXPECT_TRUE(slow.lowerImageObj->activeSelf());
    // Half of the 30 seconds, so the shade's height is near 0.5. The tolerance leaves room for the
    // frame already run. The next 15.1 seconds take the total just past 30.
    g.harness().seconds(15);
    EXPECT_NEAR(slow.lowerImage->gameObject().localScale().y, 0.5f, 0.02f) << "the shade shows half the cooling left";
    g.harness().seconds(15.1);
    EXPECT_TRUE(usable(slow));
    EXPECT_FALSE(slow.lowerImageObj->activeSelf());
}

TEST(Card, ACardThatCoolsWhilePoorStaysGreyUntilSunArrives) {
    lawntest::LawnGame g;
    g.setSun(100);
    game::Card& card = bankCard(g, rootCard("PeaRoot", 100));
    g.harness().frames(1);
    card.cooling();
    auto& counter = *g.scene().find("Sun Text")->getComponent<game::SunNumber>();
    // Leaves 50 sun for a card that costs 100, so the end of the cooling alone must not free it.
    counter.subSun(50);
    g.harness().seconds(7.6);
    EXPECT_FALSE(card.coolingState);
    EXPECT_FALSE(usable(card)) << "cooled, but the sun is short";
    counter.addSun(50, false);
    EXPECT_FALSE(usable(card)) << "the quiet add does not tell the cards";
    // Adds nothing to the sun, which is back at 100 already, but unlike the quiet add it makes the
    // cards look at the balance again.
    counter.addSun(0);
    EXPECT_TRUE(usable(card));
}

TEST(Card, ABeltCardIsFreeAndAlwaysReady) {
    lawntest::LawnGame g;
    g.setSun(0);
    // The same record as the slow card above: 30 seconds of cooling and a cost of 50. With no sun
    // at all it would be held back on both counts if it were not a belt card.
    game::Card& card = bankCard(g, {"WallNut", 30, "", 50, false}, true);
    g.harness().frames(1);
    EXPECT_TRUE(card.myButton->enabled());
    EXPECT_FALSE(card.upperImageObj->activeSelf());
    EXPECT_FALSE(card.lowerImageObj->activeSelf());
}

TEST(Card, PressingAReadyCardPutsItInTheHandAndPlantingChargesIt) {
    lawntest::LawnGame g;
    g.setSun(200);
    game::Card& card = bankCard(g, rootCard("PeaRoot", 50));
    g.harness().frames(1);
    // Clears what was played so far, so the sound checked below can only come from the click.
    g.clearSounds();
    card.myButton->click();
    auto* pm = g.scene().find("Planting Management")->getComponent<game::PlantingManagement>();
    EXPECT_EQ(pm->pickedCard(), &card);
    EXPECT_TRUE(g.played("Sounds/UI/SeedAndShovelBank/seedlift"));
    // Planting is what charges the card: 200 less 50 leaves 150, and the cooling starts.
    g.run("cell 2 3");
    EXPECT_EQ(g.rootName(2, 3), "PeaRoot");
    EXPECT_EQ(g.sun(), 150);
    EXPECT_TRUE(card.coolingState);
    EXPECT_FALSE(usable(card));
}

TEST(CardSlots, CardsSitInTheSlotsInOrderAndCloseGaps) {
    lawntest::LawnGame g;
    game::Card& a = bankCard(g, rootCard("PeaRoot", 50));
    game::Card& b = bankCard(g, rootCard("WallNut", 50));
    game::Card& c = bankCard(g, headCard("PeaHead", "PeaRoot", 75));
    g.harness().frames(2);
    // The distance is measured between two cards instead of being written down, so the test holds
    // for any size of slot.
    float step = c.gameObject().position().x - b.gameObject().position().x;
    EXPECT_GT(step, 0);
    EXPECT_NEAR(b.gameObject().position().x - a.gameObject().position().x, step, 1e-3);
    // Kept before the first card is destroyed, since its position cannot be asked for afterwards.
    float firstX = a.gameObject().position().x;
    g.scene().destroy(&a.gameObject());
    g.harness().frames(2);
    EXPECT_NEAR(b.gameObject().position().x, firstX, 1e-3);
}

}  // namespace
