// rootstock-without-aids LEVEL DIFFICULTY SEED: the automatic player on one level, headless, in a
// program built from the player and the game alone. The automation's commands, and with them the
// testing aids (sun, spawn, the stand-in card), are not in it: it does not link if the player ever
// reaches for one, and its result line must match `rootstock --autoplay` run for run.
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/autoplay/autoplay_run.h"

int main(int argc, char** argv) {
    // Log lines to standard error, as the game's, so that standard output is the result line alone.
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()));
    if (argc != 4) {
        std::fprintf(stderr, "usage: rootstock-without-aids LEVEL DIFFICULTY SEED\n");
        return 2;
    }
    const int level = std::atoi(argv[1]), difficulty = std::atoi(argv[2]);
    const auto seed = static_cast<uint64_t>(std::strtoull(argv[3], nullptr, 10));
    if (difficulty < 1 || difficulty > 5) {
        std::fprintf(stderr, "rootstock-without-aids: the difficulty is 1 to 5\n");
        return 2;
    }
    app::AutoplayRun run = app::autoplayHeadless(level, difficulty, seed);
    std::printf("%s\n", app::describeRun(run).c_str());
    return run.score.won ? 0 : 1;
}
