/*
 * These tests check the automatic player from the outside in small steps and in whole runs. The
 * strategy tests build a LawnView by hand, ask Strategy::next for one move and read the answer
 * from the positions of its presses, so no game runs there. The other tests check which levels
 * count as passed before a run, the files and table made from finished runs, and complete headless
 * levels. The complete runs point ROOTSTOCK_DATA_DIR at a scratch folder first, because the game
 * looks there for its save.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <tuple>

#include "app/autoplay/autoplay_run.h"
#include "app/autoplay/balance_report.h"
#include "app/autoplay/strategy.h"
#include "support/run_program.h"
#include "support/scratch.h"
#include "support/test_paths.h"

namespace {

using app::LawnView;
using app::SeenCard;
using app::SeenCell;
using app::SeenPhase;

// A five-row lawn in the fight, nothing planted, as the view of a player sees it; each cell's
// quarters are set apart so a press names its cell and quarter.
LawnView emptyLawn(int sun) {
    LawnView v;
    v.phase = SeenPhase::Fight;
    v.sun = sun;
    v.rowHeights = {-2.3f, -1.3f, -0.3f, 0.7f, 1.7f};
    v.columns = 9;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 9; ++col) {
            SeenCell c;
            c.row = row;
            c.col = col;
            c.centre = {-2.4f + 0.8f * static_cast<float>(col), v.rowHeights[static_cast<size_t>(row)]};
            // The x of a quarter spells out its place: row 3, column 4, quarter 2 becomes 3042.
            // Columns stop at 8, so the part below 1000 is at most 83 and never spills into the
            // row.
            for (int q = 0; q < 4; ++q) c.quarters[q] = {static_cast<float>(1000 * row + 10 * col + q), 0};
            v.cells.push_back(c);
        }
    return v;
}

// Cards get x positions of -1000, -1001 and so on in the order they are offered. Cell quarters
// start at 0, so a press on a card cannot be mistaken for a press on the lawn, and no two cards
// share a position.
void offer(LawnView& v, const std::string& name, int cost, bool usable, const std::string& root = "") {
    v.cards.push_back({name, cost, root, usable, false, {-1000.0f - static_cast<float>(v.cards.size()), 0}});
}

// The reference points into v.cells, so it holds only while no cell is added to the view.
SeenCell& cellAt(LawnView& v, int row, int col) {
    for (SeenCell& c : v.cells)
        if (c.row == row && c.col == col) return c;
    throw std::runtime_error("no cell");
}

// The row and column of a press on the fixture lawn.
std::pair<int, int> cellOf(engine::Vec2 press) {
    // Undoes the coding of emptyLawn by integer division: 3042 gives row 3, then 42 / 10 gives
    // column 4 and the quarter falls away. It means nothing for a card press, whose x is negative.
    int code = static_cast<int>(press.x);
    return {code / 1000, code % 1000 / 10};
}

TEST(AutoplayStrategy, ALoneZombieInAnEmptyRowIsAnsweredInThatRowBeforeAnythingElse) {
    // More than one row is tried so that an answer in a fixed row cannot pass.
    for (int zombieRow : {0, 3, 4}) {
        LawnView v = emptyLawn(200);
        offer(v, "SunFlowerHead", 50, true, "PeaRoot");
        offer(v, "PeaRoot", 50, true);
        offer(v, "PeaHead", 75, true, "PeaRoot");
        v.zombies.push_back({"NormZombie", zombieRow, 5.5f, 270, 270});
        std::optional<app::Move> m = app::Strategy().next(v);
        ASSERT_TRUE(m) << "row " << zombieRow;
        // Planting takes two presses in order: the card first, then the cell. The checks below
        // rely on that order.
        ASSERT_EQ(m->presses.size(), 2u);
        EXPECT_EQ(cellOf(m->presses[1]).first, zombieRow) << m->what;
        EXPECT_NE(m->presses[0].x, v.card("SunFlowerHead")->at.x) << "sun before a defence: " << m->what;
    }
}

TEST(AutoplayStrategy, AWitheredHeadIsGraftedAgainOnceTheSunCoversIt) {
    // The head costs 75, so 50 sun is too little and 75 is just enough. At 50 sun the root card is
    // still usable, so the expected lack of a move also shows that the player does not spend the
    // sun on a second root.
    for (auto [sun, regrafted] : {std::pair{50, false}, std::pair{75, true}, std::pair{300, true}}) {
        LawnView v = emptyLawn(sun);
        offer(v, "PeaRoot", 50, sun >= 50);
        offer(v, "PeaHead", 75, sun >= 75, "PeaRoot");
        SeenCell& withered = cellAt(v, 2, 1);
        withered.root = "PeaRoot";
        // Full hit points make the empty socket the only thing wrong with this plant.
        withered.hitPoints = withered.fullHitPoints = 300;
        withered.sockets.push_back({0, 0, std::nullopt});  // its head has fired its four shots
        v.zombies.push_back({"NormZombie", 2, 3.0f, 270, 270});
        std::optional<app::Move> m = app::Strategy().next(v);
        if (!regrafted) {
            EXPECT_FALSE(m) << "with " << sun << " sun: " << m->what;
            continue;
        }
        ASSERT_TRUE(m) << "with " << sun << " sun";
        EXPECT_EQ(m->presses[0].x, v.card("PeaHead")->at.x) << m->what;
        EXPECT_EQ(cellOf(m->presses[1]), std::make_pair(2, 1)) << m->what;
    }
}

TEST(AutoplayStrategy, SunIsTappedFirstAndGreyCardsAreNeverPressed) {
    // With 500 sun both cards could be paid for, so only their usable flag can hold the player
    // back.
    LawnView v = emptyLawn(500);
    offer(v, "PeaRoot", 50, false);
    offer(v, "PeaHead", 75, false, "PeaRoot");
    v.zombies.push_back({"NormZombie", 1, 4.0f, 270, 270});
    EXPECT_FALSE(app::Strategy().next(v)) << "every card is grey";
    v.suns.push_back({640, 200});
    std::optional<app::Move> m = app::Strategy().next(v);
    ASSERT_TRUE(m);
    // Collecting sun is a single press at the sun itself, with no card before it.
    ASSERT_EQ(m->presses.size(), 1u);
    EXPECT_EQ(m->presses[0].x, 640);
}

TEST(AutoplayProgress, ARunStartsWithTheLevelsAPlayerWouldHaveWonByThen) {
    game::LevelInfos all;
    for (int level : {0, 1, 2, 3, 100, 200}) all.info.push_back({"", "", level, false});
    // Each case lists the expected Pass flags in the order of the records above. Starting level 2
    // passes 0 and 1 but not 2 itself. Starting level 200 passes 0 to 3 and leaves 100 unpassed,
    // so a lower number alone does not make a level count as won.
    struct Case {
        int level;
        std::vector<bool> passed;
    } cases[] = {{0, {false, false, false, false, false, false}},
                 {2, {true, true, false, false, false, false}},
                 {100, {true, true, true, true, false, false}},
                 {200, {true, true, true, true, false, false}}};
    for (const Case& c : cases) {
        game::LevelInfos p = app::progressBefore(c.level, all);
        for (size_t i = 0; i < p.info.size(); ++i) EXPECT_EQ(p.info[i].Pass, c.passed[i]) << "level " << c.level << ", record " << i;
    }
}

TEST(AutoplayRun, NeverTouchesThePlayersSaveFile) {
    testsupport::ScratchDir player;
    const std::string save = R"({"info": [{"Name": "关卡1-1", "Plant": "PeaHead", "Level": 0, "Pass": true}]})";
    player.write("LevelData.json", save);
    testsupport::ScopedEnv env("ROOTSTOCK_DATA_DIR", player.path().c_str());
    app::AutoplayRun r = app::autoplayHeadless(0, 1, 1);
    EXPECT_TRUE(r.score.ended);
    std::ifstream in(player / "LevelData.json");
    std::stringstream text;
    text << in.rdbuf();
    // The text is compared whole, so even the same data written in another layout would fail.
    EXPECT_EQ(text.str(), save);
    // The variable must still name the player's folder afterwards, or later code in this process
    // would use another one.
    EXPECT_STREQ(std::getenv("ROOTSTOCK_DATA_DIR"), player.path().c_str());
}

TEST(AutoplayReport, OneLinePerRunAndAChartOfEveryLevelAndDifficulty) {
    std::vector<app::AutoplayRun> runs = {{0, 1, 1, {true, true, 120, 0, 0, 500, ""}},
                                          {0, 1, 2, {true, true, 130, 2, 3, 450, ""}},
                                          {0, 3, 1, {true, false, 90, 3, 5, 200, ""}}};
    app::LevelNames names{{0, "关卡1-1"}};
    EXPECT_DOUBLE_EQ(app::runMargin(runs[0].score), 1.0);
    EXPECT_NEAR(app::runMargin(runs[1].score), 0.54, 1e-9);
    EXPECT_DOUBLE_EQ(app::runMargin(runs[2].score), -1.0);
    testsupport::ScratchDir out;
    std::string why;
    ASSERT_TRUE(app::writeBalanceReport(out / "report", runs, names, why)) << why;
    std::ifstream csv(out / "report/balance.csv");
    std::vector<std::string> lines;
    for (std::string line; std::getline(csv, line);) lines.push_back(line);
    // Three runs give four lines, so the last run is at index 3.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], "0,关卡1-1,3,1,loss,90.0,3,5,200,-1.00");
    std::ifstream svg(out / "report/balance.svg");
    std::stringstream chart;
    chart << svg.rdbuf();
    // The margin shown is the mean over the runs of one level and difficulty: (1.00 + 0.54) / 2 =
    // 0.77.
    EXPECT_NE(chart.str().find("2/2  +0.77"), std::string::npos) << "difficulty 1: both won, mean margin";
    EXPECT_NE(chart.str().find("0/1  -1.00"), std::string::npos) << "difficulty 3: lost";
    EXPECT_NE(app::balanceTable(runs, names).find("2/2 won, +0.77"), std::string::npos);
}

// A program without the automation's commands (and so without sun, spawn or the stand-in card)
// plays a level exactly as the game does: the player touches no testing aid.
TEST(AutoplayRun, PlaysTheSameInABuildWithoutTheTestingAids) {
    testsupport::ScratchDir player;
    testsupport::ScopedEnv env("ROOTSTOCK_DATA_DIR", player.path().c_str());
    for (const char* level : {"1", "2"}) {
        testsupport::ProgramRun withAids = testsupport::runRootstock(std::string("--autoplay ") + level + " --headless --difficulty 1", false);
        FILE* p = popen((std::string(ROOTSTOCK_WITHOUT_AIDS_BINARY) + " " + level + " 1 1 2>/dev/null").c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string withoutAids;
        // A line longer than the buffer arrives in several pieces, which are joined again
        // unchanged.
        char buf[256];
        while (fgets(buf, sizeof buf, p)) withoutAids += buf;
        pclose(p);
        // Without this check two empty outputs would count as equal.
        EXPECT_NE(withAids.output.find("autoplay: level " + std::string(level) + " difficulty 1 seed 1: "), std::string::npos) << withAids.output;
        EXPECT_EQ(withAids.output, withoutAids) << "level " << level;
    }
}

// The short form of the balance: the first four adventure levels, won by a player's means alone.
class FirstLevels : public testing::TestWithParam<std::tuple<int, int, uint64_t>> {};

TEST_P(FirstLevels, AreWonByTheAutomaticPlayer) {
    auto [level, difficulty, seed] = GetParam();
    testsupport::ScratchDir player;
    testsupport::ScopedEnv env("ROOTSTOCK_DATA_DIR", player.path().c_str());
    app::AutoplayRun r = app::autoplayHeadless(level, difficulty, seed);
    EXPECT_TRUE(r.score.won) << app::describeRun(r);
    // Only level 0 is held to the stricter rule; the later levels may spend mowers and still pass.
    if (level == 0) {
        EXPECT_EQ(r.score.mowersSpent, 0) << "the first level is won without a mower";
    }
}

// Four levels, two difficulties and two seeds make 16 runs.
INSTANTIATE_TEST_SUITE_P(Balance, FirstLevels,
                         testing::Combine(testing::Values(0, 1, 2, 3), testing::Values(1, 3), testing::Values(uint64_t{1}, uint64_t{2})),
                         [](const testing::TestParamInfo<FirstLevels::ParamType>& p) {
                             // GoogleTest needs unique names of letters, digits and underscores,
                             // so the values are joined without separators, as in
                             // Level0Difficulty3Seed2.
                             return "Level" + std::to_string(std::get<0>(p.param)) + "Difficulty" +
                                    std::to_string(std::get<1>(p.param)) + "Seed" + std::to_string(std::get<2>(p.param));
                         });

}  // namespace
