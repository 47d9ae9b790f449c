// rootstock-bench [--frames N] [--warmup N] [case...]: runs the named cases (all when none is named).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_cases.h"

namespace {

// The order here is the running order, and the names are what the command line is matched against.
const bench::BenchCase kCases[] = {
    {"stress", bench::runStressBench},
    {"render", bench::runRenderBench},
    {"lawn", bench::runLawnBench},
    {"siege", bench::runSiegeBench},
    {"growth", bench::runGrowthBench},
    {"level2", bench::runLevelBench},
    {"levels", bench::runLevelsBench},
};

// The whole text must be a number from 1 to 1000000, so "600" passes while "600x", "0" and an
// empty string fail. An overflowing number is clamped by strtol to a value outside the range and
// fails as well. `out` changes only on success.
bool readCount(const char* text, int& out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || v <= 0 || v > 1000000) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

// The game cases win levels; a win goes into the save file, so they play with a data folder of their
// own and the player's progress is never touched.
struct ScratchDataFolder {
    std::filesystem::path path;
    ScratchDataFolder() {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string, which then holds the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "rootstock-bench.XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            path = pattern;
            setenv("ROOTSTOCK_DATA_DIR", path.c_str(), 1);
        }
    }
    ~ScratchDataFolder() {
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

int main(int argc, char** argv) {
    // Declared first so that the variable is set before a case starts a game, and the folder is
    // removed on every return from main, including the usage errors.
    ScratchDataFolder dataFolder;
    bench::BenchOptions options;
    std::vector<std::string> wanted;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Points at the option to fill, or is null when the argument should be a case name.
        int* count = arg == "--frames" ? &options.frames : arg == "--warmup" ? &options.warmupFrames : nullptr;
        if (count) {
            if (i + 1 >= argc || !readCount(argv[i + 1], *count)) {
                std::fprintf(stderr, "%s needs a positive count\n", arg.c_str());
                return 2;
            }
            ++i;
            continue;
        }
        bool known = false;
        // Names are checked while parsing, so one misspelt case stops the program before anything
        // is timed.
        for (const auto& c : kCases) known = known || arg == c.name;
        if (!known) {
            std::fprintf(stderr, "no benchmark case \"%s\"; cases:", arg.c_str());
            for (const auto& c : kCases) std::fprintf(stderr, " %s", c.name);
            std::fprintf(stderr, "\n");
            return 2;
        }
        wanted.push_back(arg);
    }
    // Going through the table instead of the arguments means "levels lawn" runs lawn first, and a
    // case named twice runs once.
    for (const auto& c : kCases) {
        bool run = wanted.empty();
        for (const auto& w : wanted) run = run || w == c.name;
        if (!run) continue;
        std::printf("== %s\n", c.name);
        // Flushed so that the heading is already visible while a long case runs.
        std::fflush(stdout);
        c.run(options);
        std::fflush(stdout);
    }
    return 0;
}
