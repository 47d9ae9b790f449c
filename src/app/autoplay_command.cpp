/*
 * Turns the words of an autoplay request into lists of levels, difficulties and seeds, plays every
 * combination of them and reduces the results to an exit code. The arguments are checked before
 * the first run starts. One combination plays in the window or headless, several go to the matrix;
 * whichever way is taken fills the same list of runs, which the report and the exit code then
 * read.
 */
#include "app/autoplay_command.h"

#include <unistd.h>

#include <cstdio>
#include <thread>

#include "app/automation.h"
#include "app/autoplay/autoplay_run.h"
#include "app/autoplay/balance_report.h"
#include "engine.h"
#include "session/difficulty.h"
#include "session/level_manager.h"

namespace app {

namespace {

// Reads the word as a double and refuses it when cutting off the fraction changes it: 2.5 would
// become 2. `out` is written only on success, so a caller's default survives a refusal.
bool parseWhole(const std::string& word, int lo, int hi, int& out) {
    double d;
    if (!parseNumber(word, d) || d != static_cast<int>(d) || d < lo || d > hi) return false;
    out = static_cast<int>(d);
    return true;
}

LevelNames levelNames() {
    engine::Engine e;
    LevelNames names;
    for (const game::LevelInfo& l : game::LevelManager::GetDefaultLevelInfos(e.resources()).info) names[l.Level] = l.Name;
    return names;
}

}  // namespace

int runAutoplayCommand(const AutoplayRequest& q) {
    const LevelNames names = levelNames();
    std::vector<int> levels;
    if (q.levels == "all") {
        for (const auto& [level, name] : names) levels.push_back(level);
    } else {
        int level = 0;
        // The names double as the list of levels that exist: a number in range but without an
        // entry is refused too.
        if (!parseWhole(q.levels, 0, 1000000, level) || !names.count(level)) {
            std::fprintf(stderr, "rootstock: --autoplay takes a level number of the level lists or \"all\", not \"%s\"\n",
                         printable(q.levels).c_str());
            return 2;
        }
        levels.push_back(level);
    }
    std::vector<int> difficulties;
    if (q.difficulty == "all") {
        for (int d = game::Difficulty::kMin; d <= game::Difficulty::kMax; ++d) difficulties.push_back(d);
    } else {
        int d = 3;  // the menu's own starting difficulty
        // An empty word skips the parse and leaves the 3 standing.
        if (!q.difficulty.empty() && !parseWhole(q.difficulty, game::Difficulty::kMin, game::Difficulty::kMax, d)) {
            std::fprintf(stderr, "rootstock: --difficulty takes 1 to 5 or \"all\", not \"%s\"\n", printable(q.difficulty).c_str());
            return 2;
        }
        difficulties.push_back(d);
    }
    if (q.seeds < 1 || q.seeds > 1000) {
        std::fprintf(stderr, "rootstock: --seeds takes 1 to 1000 seeds\n");
        return 2;
    }
    std::vector<uint64_t> seeds;
    // First seed 5 with 3 seeds gives 5, 6 and 7.
    for (int i = 0; i < q.seeds; ++i) seeds.push_back(q.firstSeed + static_cast<uint64_t>(i));

    std::vector<AutoplayRun> runs;
    const bool single = levels.size() == 1 && difficulties.size() == 1 && seeds.size() == 1;
    if (single && !q.headless) {
        AutoplayRun r;
        if (!autoplayInWindow(levels[0], difficulties[0], seeds[0], r)) {
            std::fprintf(stderr, "rootstock: no window to play in; add --headless to play without one\n");
            return 2;
        }
        std::printf("%s\n", describeRun(r).c_str());
        runs.push_back(r);
    } else if (single) {
        runs.push_back(autoplayHeadless(levels[0], difficulties[0], seeds[0], true));
        std::printf("%s\n", describeRun(runs[0]).c_str());
    } else {
        // hardware_concurrency may return 0 when it cannot tell; one worker is the floor.
        const int workers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        runs = autoplayMatrix(levels, difficulties, seeds, workers);
        std::printf("\n%s", balanceTable(runs, names).c_str());
    }
    if (!q.report.empty()) {
        std::string why;
        // Written before the verdict below, so lost runs are reported too.
        if (!writeBalanceReport(q.report, runs, names, why)) {
            std::fprintf(stderr, "rootstock: cannot write the report: %s\n", why.c_str());
            return 2;
        }
    }
    for (const AutoplayRun& r : runs)
        if (!r.score.won) return 1;
    return 0;
}

}  // namespace app
