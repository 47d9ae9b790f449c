// The card selection screen, driven through the real game: the list a level offers, picking and
// putting back, the twelve-card limit, the grey cover, confirming, and bad resources.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/selection_commands.h"
#include "backend/sdl/offscreen_renderer.h"
#include "backend/sdl/scene_renderer.h"
#include "cards/card.h"
#include "cards/card_choose.h"
#include "cards/cards_list.h"
#include "cards/plant_intro.h"
#include "cards/select_card.h"
#include "core/scene.h"
#include "hud/motion_select_card.h"
#include "io/log.h"
#include "render/drawable.h"
#include "resources/resources.h"
#include "session/level_info.h"
#include "session/level_manager.h"
#include "support/overlaid_assets.h"
#include "support/scratch.h"
#include "support/scripted_game.h"
#include "ui/image.h"
#include "ui/rect_transform.h"
#include "ui/text.h"

namespace {

using testsupport::ScriptedGame;

// The object under which picked copies are collected. group() and clickCopy() both build on this
// path, so it has to match the scene's hierarchy exactly.
constexpr const char* kGroup = "TopCanvas/MotionPanel-top/Seed Bank/Card Group";

// The real game with the selection commands, on the game's assets or with `fixture` laid over them.
struct Selection {
    ScriptedGame r;

    // An empty fixture becomes an empty assets path in the harness options, which leaves the game
    // on its own assets. Any other path goes through overlaidAssets, so a fixture needs only the
    // files it changes.
    explicit Selection(const std::filesystem::path& fixture = {})
        : r(testsupport::HarnessOptions{1, fixture.empty() ? std::filesystem::path() : testsupport::overlaidAssets(fixture)}) {
        // Done in the constructor, because the scripts given to run() use pick and confirm from
        // their first lines on.
        app::addSelectionCommands(*r.runner);
    }
    // ASSERT_TRUE returns from this helper only, not from the test that called it. After a failed
    // script the test is marked as failed but goes on with whatever state the game has reached.
    // Tests that expect an error call the runner directly instead.
    void run(const std::string& script) { ASSERT_TRUE(r.runner->run(script)) << r.runner->error(); }
    engine::Scene& scene() { return r.g.scene(); }
    // The result of find is dereferenced unchecked, so this and covered() are for the card phase
    // only. Once the panel has gone after confirming, there is no "Cards" object any more.
    engine::GameObject& list() { return *scene().find("Cards"); }
    engine::GameObject& group() { return r.g.at(kGroup); }
    // The names of the children that stay after this frame.
    static std::vector<std::string> names(const engine::GameObject& o) {
        // The result keeps the order of the children, and the tests rely on it: it stands for the
        // order of offer in the list and the order of picking in the group.
        std::vector<std::string> out;
        for (const engine::GameObject* c : o.children())
            if (!c->destroyRequested()) out.push_back(c->name());
        return out;
    }
    // Takes the name of the card object, such as "PeaHeadCard", not the plant's name. The name
    // must be in the list, since neither lookup is checked.
    bool covered(const std::string& listCard) { return list().find(listCard + "/Upper")->activeSelf(); }
    // Clicks on the screen where the copy is drawn instead of calling the card, so the press takes
    // the same way as a player's. The copy must be in the group at that moment.
    void clickCopy(const std::string& name) { r.g.click(r.g.screenPointOf(std::string(kGroup) + "/" + name)); }
};

// Each test starts with a data folder of its own and no save file: a new player.
TEST(CardSelection, ANewPlayerOnTheFirstLevelIsOfferedThePeaRootAndThePeaHead) {
    Selection s;
    // The wait gives the panel time to finish its way in. The checks on its position at the end of
    // the test compare exact values and would fail while it is still moving.
    s.run("level 0\nwait 2.5");
    EXPECT_EQ(Selection::names(s.list()), (std::vector<std::string>{"PeaRootCard", "PeaHeadCard"}))
        << "in plant data order; the sunflower head is awarded by a level not yet won";
    auto& head = *s.list().find("PeaHeadCard")->getComponent<game::CardChoose>();
    EXPECT_EQ(head.cardInfo.root, "PeaRoot");
    EXPECT_TRUE(head.tobeselected);
    EXPECT_EQ(head.sunText->text, "50");
    EXPECT_EQ(head.plantImage->picture.path, "Sprites/Plants/PeaHead");
    auto& panel = s.r.g.component<game::MotionSelectCard>("TopCanvas/SelectCard(Clone)");
    EXPECT_FALSE(panel.moving);
    EXPECT_EQ(panel.rect->anchoredPosition.x, 220);
    EXPECT_EQ(panel.rect->anchoredPosition.y, 226) << "the panel stops exactly at its upper stop";
}

// The texts an offscreen frame draws under `top`, in drawing order.
std::vector<std::string> drawnTexts(engine::Engine& e, const engine::GameObject& top) {
    // Rendering comes first because the drawing order is read from the scene renderer afterwards.
    // The whole scene is drawn, and the loop then keeps only the texts that belong to `top`.
    engine::OffscreenRenderer renderer(1280, 720);
    EXPECT_TRUE(renderer.render(e));
    std::vector<std::string> out;
    for (const engine::Drawable* d : renderer.sceneRenderer()->drawingOrder()) {
        auto* text = dynamic_cast<const engine::Text*>(d);
        // An empty text shows nothing on the screen, so it must not turn up in the expected lists.
        if (!text || text->text.empty()) continue;
        // The walk starts at the text's own object, so a text on `top` itself counts too, and it
        // ends when an object has no parent. The break leaves the walk at the match, so a text is
        // added once.
        for (const engine::GameObject* p = &d->gameObject(); p; p = p->parent())
            if (p == &top) {
                out.push_back(text->text);
                break;
            }
    }
    return out;
}

// Where nothing is to be picked (a level with the cards it deals, as the present level), the panel
// says so and nothing else: no prompt to press a card.
TEST(CardSelection, ALevelWithoutChoiceShowsOnlyItsText) {
    // The two costs are the pea root's and the pea head's cards.
    const std::vector<std::string> withChoice{"选择你的植物", "50", "50", "点一张卡片，看看这株植物会做什么。", "开始战斗"};
    const std::vector<std::string> without{"选择你的植物", "关卡无需自选植物", "开始战斗"};
    // The texts are held by reference on purpose: the loop below tells the two kinds of level
    // apart by the address of the vector.
    struct Case {
        int level;
        const std::vector<std::string>& texts;
    } cases[] = {{0, withChoice}, {9, without}, {100, without}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Selection s;
        s.run("level " + std::to_string(c.level) + "\nwait 2.5");
        // The list must be empty exactly for the cases that refer to `without`. With a copy in
        // Case the addresses would not match, and levels 9 and 100 would be expected to offer
        // cards.
        EXPECT_EQ(Selection::names(s.list()).empty(), &c.texts == &without);
        EXPECT_EQ(drawnTexts(s.r.g.engine(), s.r.g.at("TopCanvas/SelectCard(Clone)")), c.texts);
        // No card has been picked in any of the cases, so this also shows that a level with a
        // choice can be started without making one.
        s.run("confirm\nuntil fight");
        EXPECT_TRUE(s.r.g.gm().fightBegun()) << "the player confirms to start";
    }
}

// Which plants a level offers: the first level awarding a plant decides its unlock, the level being
// played offers its own award, and the pea root is always there.
TEST(CardSelection, TheUnlockRule) {
    // The wall nut stands here twice, not won on level 0 and won on level 2, so the two records
    // disagree and the test can tell which one counts. No record has level 5, so the cases on
    // level 5 depend on the won levels alone.
    game::LevelInfos infos{{{"a", "WallNut", 0, false}, {"b", "PeaHead", 1, true}, {"c", "WallNut", 2, true}, {"d", "SnowPeaHead", 3, false}}};
    struct Case {
        int level;
        const char* plant;
        bool offered;
    } cases[] = {
        {5, "PeaRoot", true},       // always
        {5, "PeaHead", true},       // its level has been won
        {5, "WallNut", false},      // only the first level awarding it counts, and it is not won
        {0, "WallNut", true},       // the level being played offers its award
        {3, "SnowPeaHead", true},
        {2, "SnowPeaHead", false},  // another level's award, not won
        {5, "SplitPeaHead", false}, // awarded by no level
    };
    // The rule is asked directly with a table made by hand, so no game, scene or save file has a
    // part in the result.
    for (const Case& c : cases)
        EXPECT_EQ(game::CardsList::offered(infos, c.level, c.plant), c.offered) << c.plant << " on level " << c.level;
}

// A pick leaves the list card where it is, covered, and puts a copy into the group. Both carry the
// same object name, so the test has to ask the list and the group separately.
TEST(CardSelection, APickedCardIsCoveredAndItsCoverTakesASecondPress) {
    Selection s;
    s.run("level 0\npick PeaHead\nwait 0.2");
    EXPECT_EQ(Selection::names(s.group()), std::vector<std::string>{"PeaHeadCard"});
    EXPECT_TRUE(s.covered("PeaHeadCard"));
    // The same component sits on list cards and on copies. This flag tells them apart: it is true
    // on a card that a press picks, and false on a copy that a press puts back.
    EXPECT_FALSE(s.group().children()[0]->getComponent<game::CardChoose>()->tobeselected) << "the copy puts itself back";
    // The list card is covered by now, yet the command still succeeds, as run() would fail the
    // test otherwise. Only the group shows that nothing was added.
    s.run("pick PeaHead\nwait 0.2");
    EXPECT_EQ(Selection::names(s.group()), std::vector<std::string>{"PeaHeadCard"}) << "no second copy";
    // Every press shows the plant's picture and introduction.
    EXPECT_EQ(s.scene().find("Intro")->find("PlantImage")->getComponent<engine::Image>()->picture.path, "Sprites/Plants/PeaHead");
    // The expected text is loaded from the same resources as the game uses, so rewording the
    // introduction in the assets does not break this test.
    std::vector<std::string> problems;
    game::PlantIntros intros = game::loadPlantIntros(s.r.g.engine().resources(), problems);
    EXPECT_EQ(s.scene().find("Intro")->find("PlantText")->getComponent<engine::Text>()->text, intros.find("PeaHead")->Intro);
}

// A failed command makes the script's run return false and leaves the message in the runner. The
// number after "script:" is the line of the script, here 2, because "level 0" is the first.
TEST(CardSelection, PickingNothingOfferedStopsTheScriptWithTheOfferedNames) {
    Selection s;
    EXPECT_FALSE(s.r.runner->run("level 0\npick WallNut\n"));
    EXPECT_EQ(s.r.runner->error(), "script:2: pick: \"WallNut\" is not offered in this level (offered: PeaRoot, PeaHead)");
    // Level 9 offers no choice at all, so even the pea root, which the unlock rule grants on every
    // level, is refused, and the message ends differently from the one above.
    Selection t;
    EXPECT_FALSE(t.r.runner->run("level 9\npick PeaRoot\n"));
    EXPECT_EQ(t.r.runner->error(), "script:2: pick: \"PeaRoot\" is not offered in this level (nothing is offered)");
}

// The words are checked before the state of the game: "pick" alone gives the usage line although
// no level is running, while the well-formed "pick PeaRoot" gets as far as that complaint.
TEST(CardSelection, TheCommandsCheckTheirWordsAndComeOnlyInTheCardPhase) {
    for (auto [script, message] : {std::pair{"pick\n", "script:1: usage: pick NAME"}, {"pick A B\n", "script:1: usage: pick NAME"},
                                   {"confirm now\n", "script:1: usage: confirm"}, {"pick PeaRoot\n", "script:1: pick: no level is running"},
                                   {"level 0\nuntil fight\nconfirm\n", "script:3: confirm: the fight has begun; cards are picked in the card phase"}}) {
        // A new game for each script, so the cases that need "no level is running" cannot see a
        // level started by another one.
        Selection s;
        EXPECT_FALSE(s.r.runner->run(script)) << script;
        EXPECT_EQ(s.r.runner->error(), message);
    }
}

// Thirteen plants, all unlocked, so the seed bank's twelve slots can be filled.
std::filesystem::path thirteenPlants(const testsupport::ScratchDir& dir) {
    // Both files are built side by side in one loop, so plant i and the level that awards it
    // cannot drift apart.
    std::string plants = "{\"info\": [", levels = "{\"info\": [";
    for (int i = 0; i < 13; ++i) {
        // Gives PeaRoot and then Bean1 to Bean12. The cost is 25 times the index, so Bean3 costs
        // 75 and the pea root nothing.
        std::string name = i == 0 ? "PeaRoot" : "Bean" + std::to_string(i);
        plants += std::string(i ? ", " : "") + "{\"name\": \"" + name + "\", \"cooling\": 5, \"root\": \"\", \"needSun\": " + std::to_string(25 * i) + "}";
        // Each plant is the award of a won level of its own, numbered 200 to 212, which unlocks
        // it. The numbers keep clear of level 2, the one the test plays, so nothing is offered
        // merely as the played level's award.
        levels += std::string(i ? ", " : "") + "{\"Name\": \"L" + std::to_string(i) + "\", \"Plant\": \"" + name + "\", \"Level\": " +
                  std::to_string(200 + i) + ", \"Pass\": true}";
    }
    dir.write("Json/LevelData/PlantData.json", plants + "]}");
    dir.write("Json/LevelData/LevelData.json", levels + "]}");
    // The path lies in the caller's directory object, which the tests declare before the Selection
    // so that it outlives the game using it.
    return dir.path();
}

TEST(CardSelection, TwelveCardsAtMostAndACopyPutBackReturnsAtTheEnd) {
    testsupport::ScratchDir dir("rootstock-selection");
    Selection s(thirteenPlants(dir));
    // Bean1 to Bean12 fill the twelve places, and the pea root is then the thirteenth pick.
    // Refusing it is no script error: run() still has to succeed.
    std::string script = "level 2\n";
    for (int i = 1; i <= 12; ++i) script += "pick Bean" + std::to_string(i) + "\n";
    s.run(script + "pick PeaRoot\nwait 0.2");
    // Shows that the fixture has taken effect. With fewer cards on offer the limit would not be
    // reached and the checks below would mean nothing.
    ASSERT_EQ(Selection::names(s.list()).size(), 13u);
    std::vector<std::string> picked = Selection::names(s.group());
    ASSERT_EQ(picked.size(), 12u);
    EXPECT_EQ(picked.front(), "Bean1Card");
    EXPECT_EQ(picked.back(), "Bean12Card");
    EXPECT_FALSE(s.covered("PeaRootCard")) << "the thirteenth pick is refused and its card stays on offer";

    s.clickCopy("Bean3Card");
    s.r.g.frames(2);
    EXPECT_EQ(Selection::names(s.group()).size(), 11u);
    EXPECT_FALSE(s.covered("Bean3Card")) << "putting the copy back offers its list card again";
    EXPECT_TRUE(s.list().find("Bean3Card")->getComponent<game::CardChoose>()->tobeselected);

    // With Bean3 gone the group reads Bean1, Bean2, Bean4 and so on up to Bean12. Bean4 has
    // therefore moved to index 2, and the new copy of Bean3 goes to index 11.
    s.run("pick Bean3\nwait 0.2");
    picked = Selection::names(s.group());
    ASSERT_EQ(picked.size(), 12u);
    EXPECT_EQ(picked.back(), "Bean3Card") << "picked again, it joins the end of the group";
    EXPECT_EQ(picked[2], "Bean4Card");
}

TEST(CardSelection, ConfirmingTurnsThePicksIntoSeedCardsOrStartsWithNone) {
    // The picks are script lines that bring their own line break, so they can be put straight in
    // front of "confirm", and an empty string leaves a valid script. The cards are the plant names
    // expected in the bank, in order.
    struct Case {
        const char* picks;
        std::vector<std::string> cards;
    } cases[] = {
        {"", {}},
        {"pick PeaHead\npick PeaRoot\n", {"PeaHead", "PeaRoot"}},
    };
    // In the second case the pea head is picked before the pea root, the reverse of the list's
    // order, so the seed cards can only match if they follow the order of picking.
    for (const Case& c : cases) {
        Selection s;
        // The wait is kept short so that the copies are still in the group. They are gone by the
        // later check, after the fight has begun.
        s.run(std::string("level 0\n") + c.picks + "confirm\nwait 0.1");
        for (engine::GameObject* copy : s.group().children())
            EXPECT_TRUE(copy->find("Upper")->activeSelf()) << "confirming greys " << copy->name();
        s.run("until fight");
        EXPECT_EQ(s.scene().find("Cards"), nullptr) << "the panel is gone at its lower stop";
        s.run("wait 3");  // the start captions
        std::vector<std::string> cards;
        // Children without a Card are passed over, so the comparison below sees the seed cards
        // alone. In the case without picks it expects none.
        for (engine::GameObject* o : s.group().children()) {
            EXPECT_EQ(o->getComponent<game::CardChoose>(), nullptr) << "no copy is left";
            if (auto* card = o->getComponent<game::Card>()) cards.push_back(card->cardInfo.name);
        }
        EXPECT_EQ(cards, c.cards) << c.picks;
    }
}

TEST(CardSelection, AMalformedIntroductionFileIsLoggedAndThePictureStillShows) {
    testsupport::ScratchDir dir("rootstock-selection");
    // The text breaks off before its closing brackets, so it is not valid JSON and no record of it
    // can be used, not even the one for the pea root.
    dir.write("Json/LevelData/PlantIntro.json", "{\"info\": [{\"name\": \"PeaRoot\"");
    Selection s(dir.path());
    // Set up before the level is started, as the capture has to be in place when the line is
    // logged.
    engine::log::Capture logs;
    s.run("level 0\npick PeaRoot\nwait 0.2");
    EXPECT_TRUE(logs.contains("plant introductions: ")) << "one clear line";
    EXPECT_EQ(Selection::names(s.group()), std::vector<std::string>{"PeaRootCard"}) << "picking goes on";
    // The picture goes by the plant's name and does not need the introduction file, so it appears
    // even though the text beside it cannot change.
    EXPECT_EQ(s.scene().find("Intro")->find("PlantImage")->getComponent<engine::Image>()->picture.path, "Sprites/Plants/PeaRoot");
    EXPECT_EQ(s.scene().find("Intro")->find("PlantText")->getComponent<engine::Text>()->text, "点一张卡片，看看这株植物会做什么。")
        << "without an introduction the text stays";
}

TEST(CardSelection, AMalformedProgressIsLoggedAndLeavesThePeaRootAndTheLevelsOwnAward) {
    testsupport::ScratchDir dir("rootstock-selection");
    // The first record has a string where Pass needs true or false; the second has no Pass at all,
    // which is allowed and counts as not won. Only the first is a problem.
    dir.write("Json/LevelData/LevelData.json",
              "{\"info\": [{\"Name\": \"关卡1-1\", \"Plant\": \"PeaHead\", \"Level\": 0, \"Pass\": \"no\"},"
              " {\"Name\": \"关卡1-2\", \"Plant\": \"WallNut\", \"Level\": 1}]}");
    Selection s(dir.path());
    engine::log::Capture logs;
    // Level 1 is the level of the sound record, so the wall nut is offered because its level is
    // being played, although that level is not won.
    s.run("level 1\nwait 2.5");
    EXPECT_TRUE(logs.contains("default progress: Json/LevelData/LevelData at /info/0/Pass: expected true or false")) << "names the spot";
    EXPECT_EQ(Selection::names(s.list()), (std::vector<std::string>{"PeaRootCard", "WallNutCard"}))
        << "the broken record is left out; the well-formed one (absent Pass: not won) still offers its level's award";

    // A second folder and a second game, this time with text that cannot be parsed. Level 0 then
    // has no record, so it has no award to offer either.
    testsupport::ScratchDir broken("rootstock-selection");
    broken.write("Json/LevelData/LevelData.json", "[1, 2");
    Selection t(broken.path());
    t.run("level 0\nwait 2.5");
    EXPECT_EQ(Selection::names(t.list()), std::vector<std::string>{"PeaRootCard"}) << "no progress at all: only the pea root";
}

TEST(CardSelection, AWinDuringTheRunUnlocksItsAwardOnTheNextLevels) {
    Selection s;
    // The save file is set up first and level 0 is then marked as won in it. Both must happen
    // before the level starts, because the list of cards is built from the progress at that point.
    game::LevelManager::InitializeSaveFile(game::LevelManager::dataName, s.r.g.engine().resources());
    game::LevelManager::UpdateLevelInfo(0, s.r.g.engine().resources());  // 关卡1-1 awards the pea head
    s.run("level 1\nwait 2.5");
    EXPECT_EQ(Selection::names(s.list()), (std::vector<std::string>{"PeaRootCard", "PeaHeadCard", "SunFlowerHeadCard"}))
        << "the pea head won, and 关卡1-2's own award, the sunflower head";
}

TEST(ProgressReader, AbsentKeysLeaveEmptyValuesAndWrongOnesAreNamed) {
    // Four entries, of which one is good: the second has a number for a name, the third an unknown
    // key and the fourth is no object. An unknown key costs the whole record, even where its other
    // values are right.
    engine::Json j = engine::Json::parse(R"({"info": [{"Level": 3}, {"Name": 5}, {"Plant": "PeaHead", "Pass": true, "Extra": 1}, 7]})");
    engine::AssetReader r("progress");
    game::LevelInfos infos = game::readLevelInfos(r, j);
    ASSERT_EQ(infos.info.size(), 1u);
    EXPECT_EQ(infos.info[0].Level, 3);
    EXPECT_EQ(infos.info[0].Name, "");
    EXPECT_FALSE(infos.info[0].Pass);
    // One problem for each bad entry, in the order of the file. The size is asserted first because
    // the lines below index into the list.
    ASSERT_EQ(r.problems().size(), 3u);
    EXPECT_NE(r.problems()[0].find("/info/1/Name"), std::string::npos) << r.problems()[0];
    EXPECT_NE(r.problems()[1].find("/info/2"), std::string::npos) << r.problems()[1];
    EXPECT_NE(r.problems()[2].find("/info/3"), std::string::npos) << r.problems()[2];
}

TEST(IntroductionReader, KeepsTheFirstOfANameAndNeedsBothKeys) {
    // Five entries and two kept. The second PeaRoot, the wall nut without an Intro and the entry
    // without a name make one problem each, which gives the three counted below.
    engine::Json j = engine::Json::parse(
        R"({"info": [{"name": "PeaRoot", "Intro": "one"}, {"name": "PeaRoot", "Intro": "two"}, {"name": "WallNut"}, {"Intro": "x"}, {"name": "PeaHead", "Intro": "h"}]})");
    engine::AssetReader r("intro");
    game::PlantIntros intros = game::readPlantIntros(r, j);
    ASSERT_EQ(intros.info.size(), 2u);
    EXPECT_EQ(intros.find("PeaRoot")->Intro, "one");
    EXPECT_EQ(intros.find("WallNut"), nullptr);
    EXPECT_EQ(r.problems().size(), 3u);
    // A fresh reader, since the first one already holds problems. A top level that is no object
    // gives an empty result and marks the reader as failed, without throwing.
    engine::AssetReader n("intro");
    EXPECT_TRUE(game::readPlantIntros(n, engine::Json::parse("[]")).info.empty());
    EXPECT_TRUE(n.failed());
}

// The title is what the introduction says before its first full-width colon.
TEST(IntroductionReader, TheTitleIsTheTextBeforeTheFirstFullWidthColon) {
    // The first case has two full-width colons and is cut at the first. An ordinary colon does not
    // count, and a text that starts with the full-width one has an empty title.
    struct Case {
        const char* intro;
        const char* title;
    } cases[] = {{"寒冰豌豆头：射出冰冻豌豆。注意：会减速", "寒冰豌豆头"}, {"Nut: no full-width colon", ""},
                 {"：无名", ""}, {"", ""}};
    // The extra parentheses are needed: without them the preprocessor would take the comma inside
    // the braces as the end of a macro argument.
    for (const Case& c : cases) EXPECT_EQ((game::PlantIntro{"X", c.intro}.title()), c.title) << c.intro;
}

TEST(IntroductionLines, BreakAtTheWidthButNeverBeforeClosingPunctuation) {
    // The width counts characters, not bytes: six characters at width 3 make two lines of three.
    // In the second case the comma would open the second line, so it stays on the first, which
    // becomes four characters long. A line break in the text ends a line early, and an empty text
    // gives no line at all instead of an empty one.
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"一二三四五六", 3, {"一二三", "四五六"}},
        {"一二三，四五", 3, {"一二三，", "四五"}},
        {"ab\ncd", 10, {"ab", "cd"}},
        {"", 5, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(game::TextLines::split(c.text, c.width), c.lines) << c.text;
}

}  // namespace
