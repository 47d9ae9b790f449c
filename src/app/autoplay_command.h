// `rootstock --autoplay LEVEL|all [--difficulty D|all] [--seeds N] [--seed S] [--report DIR]`:
// the automatic player on one level or on every level, at one difficulty or all five, on N seeds
// from S. One line per run; with more than one run a table at the end; with --report, balance.csv
// and balance.svg in DIR. A single run without --headless plays in the window, for watching.
// Exit code: 0 when every run was won, 1 when any was lost, 2 for a bad argument.
#pragma once

#include <cstdint>
#include <string>

namespace app {

struct AutoplayRequest {
    std::string levels;      // a level number or "all"
    std::string difficulty;  // 1 to 5 or "all"; empty: 3, where the menu starts
    int seeds = 1;
    uint64_t firstSeed = 1;
    std::string report;
    bool headless = false;
};

int runAutoplayCommand(const AutoplayRequest& request);

}  // namespace app
