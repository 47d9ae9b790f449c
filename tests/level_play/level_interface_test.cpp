// The level interface driven through the real game scene: the start captions and the seed cards
// they make, the fixed card set, the wave captions' queue, the sliding panels and the custom level's
// free-card rule.
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/audio_source.h"
#include "cards/card.h"
#include "cards/card_choose.h"
#include "core/scene.h"
#include "hud/caption.h"
#include "io/log.h"
#include "level_play/ui_management.h"
#include "render/sprite.h"
#include "cards/sun_number.h"
#include "support/game_harness.h"
#include "support/overlaid_assets.h"
#include "support/test_paths.h"
#include "ui/rect_transform.h"
#include "ui/text.h"

namespace {

constexpr const char* kCardGroup = "TopCanvas/MotionPanel-top/Seed Bank/Card Group";

// A level in "GameScene", started and taken to the fight the moment its card phase opens (the
// selection panel's own path, from its lower stop, is the selection screen's to test). The plant
// data is a fixture holding the records of level 100's fixed set.
struct InterfaceGame {
    testsupport::GameHarness g{testsupport::HarnessOptions{1, testsupport::overlaidAssets(ROOTSTOCK_TEST_FIXTURES "/level_interface")}};
    explicit InterfaceGame(int level) {
        EXPECT_TRUE(g.startLevel(level));
        g.seconds(1.05);  // the card phase has opened
    }
    // Confirms on the selection panel and runs until its lower stop has begun the fight.
    void beginFight() {
        ui().startFight();
        for (int i = 0; i < 600 && !g.gm().fightBegun(); ++i) g.frames(1);
        ASSERT_TRUE(g.gm().fightBegun());
    }
    game::Caption& caption() { return g.component<game::Caption>("Captions/Caption"); }
    game::UIManagement& ui() { return g.component<game::UIManagement>("UI Management"); }
    game::SunNumber& counter() { return g.component<game::SunNumber>("TopCanvas/MotionPanel-top/Seed Bank/Sun Text"); }
    std::vector<game::Card*> cards() {
        std::vector<game::Card*> out;
        for (engine::GameObject* c : g.at(kCardGroup).children())
            if (!c->destroyRequested())
                if (auto* card = c->getComponent<game::Card>()) out.push_back(card);
        return out;
    }
    float anchoredY(const std::string& path) { return g.component<engine::RectTransform>(path).anchoredPosition.y; }
    int count(const std::string& clip) {
        auto played = g.playedClips();
        return static_cast<int>(std::count(played.begin(), played.end(), clip));
    }
    // Runs frames until `done` holds; the game seconds that took, or -1 after `limit` seconds.
    template <class F>
    double secondsUntil(F done, double limit = 10) {
        for (int frame = 0; frame <= limit * 60; ++frame) {
            if (done()) return frame / 60.0;
            g.frames(1);
        }
        return -1;
    }
};

TEST(StartCaptions, EndAboutTwoPointSixSecondsIntoTheFightAndOnlyThenMakeTheSeedCards) {
    InterfaceGame t(100);  // a fixed set of eleven cards
    EXPECT_GT(t.anchoredY("TopCanvas/MotionPanel-top"), 0) << "the top panel slides in from above";
    EXPECT_LT(t.anchoredY("BottomCanvas/MotionPanel-bottom"), 0) << "the bottom panel waits below the view";
    EXPECT_FALSE(t.g.at("TopCanvas/Pause Button").activeSelf());

    t.beginFight();
    double readyAt = t.secondsUntil([&] { return t.count("Sounds/UI/Caption/StartReady") > 0; });
    EXPECT_NEAR(readyAt, 0.5, 0.05) << "the captions begin half a second into the fight";
    double awake = t.secondsUntil([&] { return t.caption().uiAwakened() > 0; });
    ASSERT_GT(awake, 0);
    double total = readyAt + awake;
    EXPECT_GT(total, 2.5);
    EXPECT_LT(total, 2.75) << "before the level's one-off action";
    for (const char* c : {"StartReady", "StartSet", "StartPlant"})
        EXPECT_EQ(t.count(std::string("Sounds/UI/Caption/") + c), 1) << c;

    // The frame before, no seed card existed; now the fixed set does, in order, with the counter.
    std::vector<game::Card*> cards = t.cards();
    ASSERT_EQ(cards.size(), 11u);
    EXPECT_EQ(cards[0]->cardInfo.name, "Present");
    EXPECT_EQ(cards[5]->cardInfo.name, "PresentHead");
    EXPECT_EQ(cards[10]->cardInfo.name, "PeaRoot");
    EXPECT_EQ(t.counter().cardGroup.size(), 11u);
    EXPECT_TRUE(t.g.at("TopCanvas/Pause Button").activeSelf());
    EXPECT_EQ(t.g.component<engine::AudioSource>("Background").clip.path, "Sounds/Background/Music_Day");
    EXPECT_FALSE(t.g.component<engine::Sprite>("Captions/Caption").enabled()) << "the last caption has gone";

    t.g.seconds(1);
    EXPECT_EQ(t.anchoredY("BottomCanvas/MotionPanel-bottom"), 0) << "the bottom panel slid in and rests";
    EXPECT_EQ(t.anchoredY("TopCanvas/MotionPanel-top"), 0);
    EXPECT_EQ(t.caption().uiAwakened(), 1);
}

TEST(StartCaptions, NoSeedCardExistsBeforeTheyEnd) {
    InterfaceGame t(100);
    t.beginFight();
    t.g.seconds(2.4);
    EXPECT_TRUE(t.cards().empty());
    EXPECT_TRUE(t.counter().cardGroup.empty());
}

TEST(PickedCards, BecomeSeedCardsInPickOrderAndTheCopiesGo) {
    InterfaceGame t(3);
    t.g.seconds(0.5);  // the list has filled
    engine::GameObject* list = t.g.scene().find("Cards");
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->childCount(), 1u);
    auto* pea = list->find("PeaRootCard") ? list->find("PeaRootCard")->getComponent<game::CardChoose>() : nullptr;
    ASSERT_NE(pea, nullptr) << "the pea root is always offered";
    pea->click();
    t.g.frames(1);
    ASSERT_EQ(t.g.at(kCardGroup).childCount(), 1u);
    t.beginFight();
    t.g.seconds(2.8);
    std::vector<game::Card*> cards = t.cards();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->cardInfo.name, "PeaRoot");
    EXPECT_EQ(t.g.at(kCardGroup).childCount(), 1u) << "the copy has gone";
    EXPECT_EQ(t.counter().cardGroup.size(), 1u);
}

TEST(FixedCards, ReplaceWhateverWasInTheCardGroup) {
    InterfaceGame t(100);
    engine::Ref<engine::GameObject> picked(&t.g.scene().createObject("PeaRootCard", &t.g.at(kCardGroup)));
    t.beginFight();
    t.g.seconds(3);
    EXPECT_FALSE(picked) << "the group was emptied";
    EXPECT_EQ(t.g.at(kCardGroup).childCount(), 11u);
}

TEST(FixedCards, ANameWithNoPlantRecordGivesNoCardAndALogLine) {
    InterfaceGame t(3);
    engine::log::Capture logs;
    auto cards = t.ui().fixedCards(t.g.at(kCardGroup), {"PeaRoot", "NoSuchPlant", "PeaRoot"});
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[1]->cardInfo.name, "PeaRoot");
    EXPECT_TRUE(logs.contains("\"NoSuchPlant\" has no plant record"));
}

TEST(NoCards, ConfirmingWithNothingPickedGivesTheCounterNoCardGroup) {
    InterfaceGame t(3);
    t.beginFight();
    t.g.seconds(3);
    EXPECT_EQ(t.caption().uiAwakened(), 1);
    EXPECT_TRUE(t.cards().empty());
    EXPECT_TRUE(t.counter().cardGroup.empty());
    EXPECT_TRUE(t.g.at("TopCanvas/Pause Button").activeSelf()) << "the rest of the interface still comes alive";
    EXPECT_EQ(t.g.component<engine::AudioSource>("Background").clip.path, "Sounds/Background/Music_Day");
}

TEST(WaveCaptions, TwoWavesShowHugeWaveTwiceTheSecondAfterTheFirstsThreeSeconds) {
    InterfaceGame t(3);
    t.beginFight();
    t.g.seconds(3);  // the start captions are over
    game::Caption& c = t.caption();
    ASSERT_FALSE(c.isShowing);
    c.captionQueue.clear();  // only these two, whatever the schedule announces meanwhile
    c.showWave();
    c.showWave();
    const std::string sound = "Sounds/UI/Caption/HugeWave";
    int before = t.count(sound);
    t.g.frames(1);
    EXPECT_EQ(t.count(sound), before + 1);
    EXPECT_EQ(c.captionQueue.size(), 1u) << "the second waits its turn";
    EXPECT_EQ(t.g.component<engine::Sprite>("Captions/Caption").picture.path, "Sprites/UI/Caption/HugeWave");
    double gap = t.secondsUntil([&] { return t.count(sound) == before + 2; }) + 1 / 60.0;
    EXPECT_GT(gap, 3.0);
    EXPECT_LT(gap, 3.25) << "the shrink and the three seconds, then the next at once";
}

// The custom level's rule (no cost, no cooling) applied before the seed cards exist and after.
TEST(FreeCards, HoldWhetherTheCardsExistYetOrNot) {
    for (bool cardsFirst : {false, true}) {
        SCOPED_TRACE(cardsFirst ? "cards made first" : "rule first");
        InterfaceGame t(100);
        t.beginFight();
        t.g.seconds(0.5);
        t.counter().addSun(-t.g.session().nowSun);
        if (!cardsFirst) t.ui().makeCardsFree();
        t.g.seconds(2.5);
        if (cardsFirst) t.ui().makeCardsFree();
        std::vector<game::Card*> cards = t.cards();
        ASSERT_EQ(cards.size(), 11u);
        for (game::Card* card : cards) {
            EXPECT_EQ(card->cardInfo.needSun, 0);
            EXPECT_EQ(card->coolingTime, 0);
            EXPECT_EQ(card->sunText->text, "0");
            EXPECT_TRUE(card->sunEnough) << "enabled with no sun at all";
        }
        t.counter().addSun(25);
        EXPECT_TRUE(cards[0]->sunEnough) << "the counter agrees";
    }
}

}  // namespace
