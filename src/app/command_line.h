// The command line of rootstock:
//   rootstock [--headless] [--seed S] [--scene NAME] [--script FILE] [--seconds S]
//             [--screenshot FILE [--at SECONDS]] [--audio-out FILE] [--lint]
//             [--autoplay LEVEL|all [--difficulty D|all] [--seeds N] [--report DIR]]
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    uint64_t seed = 1;
    std::string scene;       // empty: the menu ("Menu")
    std::string script;      // automation script file
    double seconds = -1;     // run length without a script, headless or in the window (-1: headless 10 s, window until closed)
    std::string screenshot;  // headless: write a picture of the frame at `at` seconds, then stop
    double at = 0;
    std::string audioOut;    // headless: the run's sound, rendered to this WAV file
    bool lint = false;       // check every asset, print the problems, exit 1 if there are any
    std::string autoplay;    // the automatic player: a level number or "all"
    std::string difficulty;  // its difficulty: 1 to 5 or "all"
    int seeds = 1;           // its runs per level and difficulty, seeds from --seed on
    std::string report;      // its folder for balance.csv and balance.svg
};

// Parses argv; returns an exit code to leave with (0 for --help) when the program should stop.
std::optional<int> parseCommandLine(int argc, char** argv, Options& out);

// Runs the program; returns its exit code.
int run(const Options& options);

}  // namespace app
