// Running the automatic player: one level at a difficulty and a seed, headless or in the window,
// each run with a save file of its own in a scratch data folder (the levels a player would have
// won by then), never the player's; and a matrix of runs, one process each, so runs share nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/autoplay/autoplayer.h"
#include "session/level_info.h"

namespace app {

struct AutoplayRun {
    int level = 0;
    int difficulty = 1;
    uint64_t seed = 1;
    AutoplayScore score;
};

// Game seconds after which a level still running counts as lost.
constexpr double kAutoplayLimit = 1200;

// The progress a player has on reaching `level`: in the adventure, every adventure level before it
// won; on the other lists, the whole adventure won.
game::LevelInfos progressBefore(int level, game::LevelInfos progress);

// Plays one run headless, in a scratch data folder that is removed afterwards; `talkative` logs
// each move.
AutoplayRun autoplayHeadless(int level, int difficulty, uint64_t seed, bool talkative = false);
// Plays one run in the window, talking of each move in the log; returns when the window closes or
// a few seconds after the level has ended. False when no window can be opened.
bool autoplayInWindow(int level, int difficulty, uint64_t seed, AutoplayRun& out);

// The one-line report of a run.
std::string describeRun(const AutoplayRun& r);

// Runs every combination, `workers` processes at a time, and returns them in the order given.
std::vector<AutoplayRun> autoplayMatrix(const std::vector<int>& levels, const std::vector<int>& difficulties,
                                        const std::vector<uint64_t>& seeds, int workers);

}  // namespace app
