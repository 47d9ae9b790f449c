// Levels: every defended level, each played as level 2 is (see level_run.h), three times, the
// fastest run its figure. One line a level, then "levels: slowest X× real time (level N)".
// Which levels count: every playable level on which the defence script can be carried out (five
// rows with at least three cells each) and that then ends, won or lost, within 900 s of game time.
// The others are listed with the reason and left out of the slowest figure; today those are level 0
// (1-1, whose lawn has three rows) and level 4 (1-5, the tower, which has no cells to plant).
#include <cstdio>
#include <string>

#include "bench_cases.h"
#include "level_play/level_record.h"
#include "level_run.h"

namespace bench {

void runLevelsBench(const BenchOptions& /*options*/) {
    constexpr int kRuns = 3;
    bool any = false;
    LevelRun slowest;
    int slowestLevel = 0;
    for (int level : game::playableLevels()) {
        LevelRun run = fastestOf(level, kRuns);
        if (!run.played) {
            std::printf("levels: level %d not counted: %s\n", level, run.error.c_str());
            continue;
        }
        std::printf("levels: level %d %s at %.1f s game in %.3f s, %.0f\u00d7 real time (mean frame %.3f ms)\n", level,
                    run.won ? "won" : "lost", run.gameSeconds, run.wallMs / 1000, run.timesRealTime(),
                    run.wallMs / static_cast<double>(run.frames));
        if (!any || run.timesRealTime() < slowest.timesRealTime()) {
            slowest = run;
            slowestLevel = level;
        }
        any = true;
    }
    if (!any) {
        std::printf("levels: no level was played to its end; not measured\n");
        return;
    }
    std::printf("levels: slowest %.0f\u00d7 real time (level %d)\n", slowest.timesRealTime(), slowestLevel);
}

}  // namespace bench
