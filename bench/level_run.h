// One defended level played headless from its start to its end, for the level cases (level2,
// levels): the real game at seed 1, as the defended-level test plays it: wall-nuts carrying pea heads
// in the first three columns of every row, then the level runs to its result. Timed from the level's
// start (its scene loading) to the frame it ends; the figure is game time against wall time.
#pragma once

#include <string>

namespace bench {

// The wall-nuts with pea heads, sun first so that no card is refused.
std::string defenceScript();

struct LevelRun {
    bool played = false;  // the defence was carried out and the level ended within its time
    bool won = false;     // played and won (played and not won: lost)
    std::string error;    // why it was not played
    double gameSeconds = 0, wallMs = 0;
    long frames = 0;
    double timesRealTime() const { return wallMs > 0 ? gameSeconds * 1000 / wallMs : 0.0; }
};

// Plays `level` once (at most 900 s of game time after the defence is planted).
LevelRun playLevel(int level);

// The fastest of `runs` plays of the same level (a fixed seed plays it alike, so the others only
// show the machine's load); the first run that was not played, if any, instead.
LevelRun fastestOf(int level, int runs, std::string* wallTimes = nullptr);

}  // namespace bench
