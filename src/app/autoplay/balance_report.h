// The balance report of a matrix of automatic runs: a table for the terminal, balance.csv with one
// line per run, and balance.svg, a grid of levels by difficulty coloured by the margin.
// The margin of a run: a loss is -1; a win is 1, less 0.2 for each mower spent and 0.02 for each
// plant lost, never below 0.05, so a narrow win still reads as a win. A cell shows the mean.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/autoplay/autoplay_run.h"

namespace app {

double runMargin(const AutoplayScore& s);

// Level numbers to the names a player knows them by ("关卡1-1").
using LevelNames = std::map<int, std::string>;

std::string balanceTable(const std::vector<AutoplayRun>& runs, const LevelNames& names);
std::string balanceCsv(const std::vector<AutoplayRun>& runs, const LevelNames& names);
std::string balanceSvg(const std::vector<AutoplayRun>& runs, const LevelNames& names);

// Writes balance.csv and balance.svg into `folder` (created if missing); false with `why` set.
bool writeBalanceReport(const std::filesystem::path& folder, const std::vector<AutoplayRun>& runs, const LevelNames& names,
                        std::string& why);

}  // namespace app
