// The program's command line: bad values are refused before anything runs, runs end with one line,
// and a start without a display says so instead of running unseen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "support/run_program.h"
#include "support/scratch.h"
#include "support/test_paths.h"

namespace {


// Covers values that a number parser might well accept, such as inf, nan, 1e300 or 0x10, as well
// as options that need or exclude one another. The seed 18446744073709551616 is 2 to the 64th, one
// more than 64 bits can hold, and must be refused rather than wrap round to 0; -1 must not wrap to
// the largest seed either.
TEST(CommandLine, BadValuesAreRefusedWithAMessage) {
    struct Case {
        const char* arguments;
        const char* says;
    } cases[] = {
        {"--seconds 1e300", "--seconds: not a number of seconds: 1e300"},
        {"--seconds inf", "--seconds: not a number of seconds: inf"},
        {"--seconds nan", "--seconds: not a number of seconds: nan"},
        {"--seconds -5", "--seconds: not a number of seconds: -5"},
        {"--seconds 90000", "--seconds: 90000 s is more than the longest time, 86400 s (one day)"},
        {"--screenshot /tmp/never-written.png --at -1", "--at: not a number of seconds: -1"},
        {"--screenshot /tmp/never-written.png --at nan", "--at: not a number of seconds: nan"},
        {"--screenshot /tmp/never-written.png --at 1e300", "--at: not a number of seconds: 1e300"},
        {"--at 2", "--at requires --screenshot"},
        {"--seconds 1 --script /dev/null", "excludes"},
        {"--autoplay 999", "--autoplay takes a level number of the level lists or \"all\", not \"999\""},
        {"--autoplay 1e2", "--autoplay takes a level number"},
        {"--autoplay 0 --difficulty 7", "--difficulty takes 1 to 5 or \"all\", not \"7\""},
        {"--autoplay 0 --seeds 0", "--seeds takes 1 to 1000 seeds"},
        {"--difficulty 2", "--difficulty requires --autoplay"},
        {"--autoplay 0 --script /dev/null", "excludes"},
        {"--seed -1", "--seed: not a seed from 0 to 18446744073709551615: -1"},
        {"--seed 18446744073709551616", "--seed: not a seed from 0 to 18446744073709551615"},
        {"--seed 0x10", "--seed: not a seed"},
        {"--script /tmp", "the script /tmp is not a file that can be read as one"},
        {"--script /proc/self/mem", "cannot read script /proc/self/mem"},
    };
    for (const Case& c : cases) {
        auto run = testsupport::runRootstock(std::string("--headless --scene Smoke ") + c.arguments, true);
        EXPECT_NE(run.exitCode, 0) << c.arguments;
        // The message is searched for within the output, so a case may give only the part that
        // matters, such as "excludes".
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.arguments << ": " << run.output;
        // A finished run prints a line with "frames:", so its absence shows that the refusal came
        // before the scene was played.
        EXPECT_EQ(run.output.find("frames:"), std::string::npos) << c.arguments << ": nothing ran";
    }
}

TEST(CommandLine, ARunWithoutAScriptEndsWithOneLine) {
    // Half a second at 60 frames a second is 30 frames.
    auto run = testsupport::runRootstock("--headless --scene Smoke --seconds 0.5", false);
    EXPECT_EQ(run.exitCode, 0);
    // The comparison is exact, so any further line on the output fails the test.
    EXPECT_EQ(run.output, "frames: 30, game time: 0.500\n");
}

// An assets folder without the menu scene is an error, not a quiet start in some other scene.
TEST(CommandLine, AMissingMenuSceneStopsTheStartWithExitCode2) {
    testsupport::ScratchDir assets("rootstock-no-menu");
    assets.linkAll(ROOTSTOCK_ASSETS_DIR);
    // The scene is removed from the scratch folder after it has been filled, which leaves the menu
    // as the one thing lacking.
    std::filesystem::remove(assets / "Scenes/Menu.json");
    testsupport::ScopedEnv env("ROOTSTOCK_ASSETS", assets.path().c_str());
    // No --scene is given, so the program has to go for its menu.
    auto run = testsupport::runRootstock("--headless --seconds 0", true);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("rootstock: cannot load scene \"Menu\""), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("frames:"), std::string::npos) << "nothing ran";
}

// A player without a console reads the log in the data folder: the engine's lines and what the
// program says on standard error, run after run.
TEST(CommandLine, TheGameKeepsItsLogInTheDataFolder) {
    testsupport::ScratchDir scripts("rootstock-log-run");
    const std::filesystem::path script = scripts.write("bad.txt", "no-such-command\n");
    // The test process itself must have ROOTSTOCK_DATA_DIR set, since the path is built straight
    // from its value and the programs started below inherit it.
    const std::filesystem::path log = std::filesystem::path(std::getenv("ROOTSTOCK_DATA_DIR")) / "rootstock.log";
    auto first = testsupport::runRootstock("--headless --seconds 0.1", true);
    EXPECT_EQ(first.exitCode, 0);
    // The unknown command makes this run fail, which gives an error to look for in the log.
    auto second = testsupport::runRootstock("--headless --script " + script.string(), true);
    EXPECT_NE(second.exitCode, 0);
    std::ifstream in(log);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("已创建初始存档"), std::string::npos) << "the first run's line: " << text;
    const size_t said = second.output.find("rootstock: ");
    ASSERT_NE(said, std::string::npos) << second.output;
    // Cuts out the one line from "rootstock: " up to its line break. If there is no line break,
    // the count becomes huge and substr stops at the end of the text.
    const std::string line = second.output.substr(said, second.output.find('\n', said) - said);
    // Finding this line beside the one from the first run shows that the second start added to the
    // log instead of replacing it.
    EXPECT_NE(text.find(line), std::string::npos) << "the second run's error, \"" << line << "\", in: " << text;
}

TEST(CommandLine, TheWindowStopsAfterSeconds) {
    testsupport::ScopedEnv env;
    env.set("SDL_VIDEODRIVER", "dummy");  // a window that needs no display
    env.set("SDL_AUDIODRIVER", "dummy");
    // Without --headless this goes through the window, yet it must count the same fixed steps:
    // 0.25 s at 60 a second is 15 frames.
    auto run = testsupport::runRootstock("--scene Smoke --seconds 0.25", false);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "frames: 15, game time: 0.250\n");
}

TEST(CommandLine, AStartWithoutADisplayStopsAtOnceNamingHeadless) {
    testsupport::ScopedEnv env;
    env.set("SDL_VIDEODRIVER", nullptr);
    env.set("SDL_AUDIODRIVER", nullptr);
    // An empty value has to count as unset: the expected message calls both variables unset.
    env.set("DISPLAY", "");
    env.set("WAYLAND_DISPLAY", "");
    // The 30 s matter only if the start wrongly goes ahead; the run would then add its closing
    // line and fail the exact comparison below.
    auto run = testsupport::runRootstock("--scene Smoke --seconds 30", true);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.output,
              "rootstock: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); run with --headless\n");
}

}  // namespace
