/*
 * Reads the command line into Options, then carries out the one run they describe. Lint and
 * autoplay branch off early and return; a game run goes on to choose a backend, hand it to the
 * engine, load a scene and then play in the window, by script, up to a screenshot or for a set
 * length. The order matters: the backend must exist before the engine, and the types must be
 * registered before a scene is loaded.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/asset_lint.h"
#include "app/automation.h"
#include "app/autoplay_command.h"
#include "app/control_commands.h"
#include "app/game_commands.h"
#include "app/game_registration.h"
#include "app/lawn_commands.h"
#include "app/menu_commands.h"
#include "app/selection_commands.h"
#include "app/smoke_scene.h"
#include "app/sun_commands.h"
#include "app/window_loop.h"
#include "backend/headless/headless_backend.h"
#include "backend/sdl/sdl_backend.h"
#include "engine.h"
#include "io/files.h"
#include "io/log.h"
#include "resources/resources.h"

namespace app {

namespace {

// A number of seconds as scripts take it: a plain decimal from 0 to a day.
CLI::Validator secondsValidator(const std::string& option) {
    // CLI11 takes an empty string from a validator as acceptance and anything else as the message
    // to show.
    return CLI::Validator(
        [option](std::string& text) {
            double s;
            std::string error;
            if (parseSeconds(text, option, s, error)) return std::string();
            // Cuts the option's name and the two characters after it: for "--at" the first 6
            // characters go. The messages of parseSeconds must keep that prefix, since substr
            // throws when the start lies past the end.
            return error.substr(option.size() + 2);  // CLI11 puts the option's name in front
        },
        "SECONDS");
}

// A seed is a whole number from 0 to 2^64 - 1, in decimal digits only: "-1" or 2^64 is refused rather
// than wrapped round into some other seed.
CLI::Validator seedValidator() {
    return CLI::Validator(
        [](std::string& text) {
            uint64_t seed = 0;
            const char* end = text.data() + text.size();
            auto [at, ec] = std::from_chars(text.data(), end, seed);
            // from_chars stops at the first character that is no digit, so "12x" is caught by `at`
            // falling short of the end, and a number too large by `ec`. The value read here is
            // dropped; CLI11 converts the text again for the option itself.
            if (text.empty() || ec != std::errc() || at != end) return std::string("not a seed from 0 to 18446744073709551615: " + text);
            return std::string();
        },
        "SEED");
}

}  // namespace

std::optional<int> parseCommandLine(int argc, char** argv, Options& out) {
    CLI::App cli{"Rootstock, a lane-defence game"};
    cli.footer(
        "Script commands (one a line, README.md says more):\n"
        "  wait SECONDS, press X Y, rpress, key NAME, hold KEY SECONDS, click TYPE [N], dump FILE,\n"
        "  screenshot FILE, level N, menu-button NAME, level-button N, difficulty D, sun N,\n"
        "  until fight|cleared|win|loss [T], pick NAME, confirm, card NAME [S], cell ROW COL [QUARTER],\n"
        "  shovel, scissors, spawn TEMPLATE ROW, waves off, tap-sun, collect on|off");
    cli.add_flag("--headless", out.headless, "Run without a window (automation, tests)");
    cli.add_option("--seed", out.seed, "Seed of the random source")->check(seedValidator());
    cli.add_option("--scene", out.scene, "Scene to start in (default: Menu)");
    // The pointers are kept so that later options can name this one in their excludes and needs.
    CLI::Option* script = cli.add_option("--script", out.script, "Automation script to run (headless)");
    CLI::Option* shot = cli.add_option("--screenshot", out.screenshot, "Headless: write a PNG of the frame at --at seconds and stop");
    cli.add_option("--seconds", out.seconds, "Run length without a script, in the window too (headless default: 10)")
        ->check(secondsValidator("--seconds"))
        ->excludes(script)
        ->excludes(shot);
    cli.add_option("--at", out.at, "Seconds into the run for --screenshot")->check(secondsValidator("--at"))->needs(shot);
    CLI::Option* audioOut = cli.add_option("--audio-out", out.audioOut,
                                           "Headless: render the run's sound to a WAV file, mixed as the window mixes it; "
                                           "its length is the run's (a 60 s script gives 60 s of sound, however fast it runs)");
    cli.add_flag("--lint", out.lint, "Check every asset and print the problems found");
    CLI::Option* autoplay = cli.add_option("--autoplay", out.autoplay, "Play LEVEL (a level number, or all) automatically, as a player would")
                                ->excludes(script)
                                ->excludes(shot)
                                ->excludes(audioOut);
    // Only the dependence on --autoplay is checked here; the ranges of difficulty and seeds are
    // checked in runAutoplayCommand.
    cli.add_option("--difficulty", out.difficulty, "Autoplay: the difficulty, 1 to 5 or all (default 3)")->needs(autoplay);
    cli.add_option("--seeds", out.seeds, "Autoplay: runs per level and difficulty, on seeds from --seed on (default 1)")->needs(autoplay);
    cli.add_option("--report", out.report, "Autoplay: write balance.csv and balance.svg into this folder")->needs(autoplay);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 throws for --help as well; exit prints the help or the error and gives the
        // matching code, 0 for help.
        return cli.exit(e);
    }
    return std::nullopt;
}

namespace {

constexpr const char* kLogFile = "rootstock.log";

void registerAll(engine::Engine& e) {
    registerSmoke(e.registry());
    game::registerGame(e);
}

}  // namespace

// Exit codes of a game run: 0 when it went through, 2 when it could not start, 3 when the script
// failed, 4 when a picture or the sound could not be written. Lint gives 1 for problems found, and
// autoplay returns its own codes.
int run(const Options& o) {
    // Log lines go to standard error, so that standard output carries only the run's result line.
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()));
    if (o.lint) {
        engine::Engine e;
        registerAll(e);
        std::vector<std::string> problems = lintAssets(e);
        for (auto& p : problems) std::printf("%s\n", p.c_str());
        std::printf("%zu problem%s\n", problems.size(), problems.size() == 1 ? "" : "s");
        return problems.empty() ? 0 : 1;
    }
    if (auto wrong = engine::assetsRootProblem(engine::defaultAssetsRoot())) {
        // A variable that is set but empty counts as unset, so the hint appears only when it holds
        // a value.
        bool fromEnv = std::getenv("ROOTSTOCK_ASSETS") && *std::getenv("ROOTSTOCK_ASSETS");
        std::fprintf(stderr, "rootstock: %s%s\n", wrong->c_str(), fromEnv ? " (set by ROOTSTOCK_ASSETS)" : "");
        return 2;
    }
    if (!o.autoplay.empty()) {
        AutoplayRequest request;
        request.levels = o.autoplay;
        request.difficulty = o.difficulty;
        request.seeds = o.seeds;
        request.firstSeed = o.seed;
        request.report = o.report;
        request.headless = o.headless;
        return runAutoplayCommand(request);
    }
    // The game's own runs keep their log in the data folder (the automatic player's runs have data
    // folders of their own and the lint writes nothing). What this function says on standard error
    // goes there too.
    engine::log::FileLog fileLog(engine::files::dataFolder() / kLogFile);
    // A missing log file is reported but does not stop the run.
    if (!fileLog.open()) std::fprintf(stderr, "rootstock: no log file: %s\n", fileLog.error().c_str());
    auto say = [&fileLog](const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
        fileLog.write(line);
    };
    // A script or a screenshot implies headless even without the flag. The code further down
    // relies on this when it uses `headless` without a null check.
    bool headlessRun = o.headless || !o.script.empty() || !o.screenshot.empty();
    if (!o.audioOut.empty() && !headlessRun) {
        say("rootstock: --audio-out renders a headless run; add --headless (or --script)");
        return 2;
    }
    std::unique_ptr<engine::Backend> backend;
    engine::HeadlessBackend* headless = nullptr;
    engine::SdlBackend* window = nullptr;
    if (headlessRun) {
        auto b = std::make_unique<engine::HeadlessBackend>();
        // The raw pointer is taken before the move. The engine's options receive the backend
        // below, and `headless` or `window` only borrows it; exactly one of the two is set.
        headless = b.get();
        backend = std::move(b);
    } else {
        auto b = std::make_unique<engine::SdlBackend>();
        // Asked before ok() so that a missing display gets its own message, which tells a display
        // that is named but out of reach from none being named at all.
        if (b->noDisplay()) {
            const char* x = std::getenv("DISPLAY");
            const char* wayland = std::getenv("WAYLAND_DISPLAY");
            if ((x && *x) || (wayland && *wayland))
                say(std::string("rootstock: cannot reach the display (DISPLAY=") + (x ? x : "") + ", WAYLAND_DISPLAY=" +
                    (wayland ? wayland : "") + "); run with --headless");
            else
                say("rootstock: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); run with --headless");
            return 2;
        }
        if (!b->ok()) {
            say("rootstock: cannot open a window; run with --headless where there is no display");
            return 2;
        }
        window = b.get();
        backend = std::move(b);
    }
    engine::EngineOptions eo;
    eo.seed = o.seed;
    eo.backend = std::move(backend);
    engine::Engine e(std::move(eo));
    registerAll(e);
    // Switched on before the scene loads and the first frame runs, so the sound covers the run
    // from its start.
    if (headless && !o.audioOut.empty()) headless->renderSound();
    // The sound is written however the run ends, so a failing script can be heard too.
    auto writeSound = [&]() {
        // Nothing to write counts as success, so callers need not ask whether sound was wanted.
        if (!headless || o.audioOut.empty()) return true;
        std::string why;
        if (headless->writeSound(o.audioOut, why)) return true;
        say("rootstock: cannot write the sound to " + o.audioOut + ": " + why);
        return false;
    };

    // The game starts in its menu; an assets folder without one is an error, never a quiet start in
    // another scene.
    std::string scene = o.scene.empty() ? "Menu" : o.scene;
    if (!e.loadSceneNow(scene)) {
        say("rootstock: cannot load scene \"" + scene + "\"");
        return 2;
    }
    auto printFrames = [&e] {
        std::printf("frames: %llu, game time: %.3f\n", static_cast<unsigned long long>(e.frame()), e.time().time());
    };
    if (window) {
        // A length of 0 counts as given; only a negative one passes -1, for no limit.
        runWindow(e, *window, o.seconds >= 0 ? framesIn(o.seconds) : -1);
        printFrames();
        return 0;
    }

    if (!o.script.empty()) {
        std::error_code ec;
        // Turns away folders and missing paths before the read. With the error code passed in, a
        // failing lookup gives false instead of throwing.
        if (!std::filesystem::is_regular_file(o.script, ec)) {
            say("rootstock: the script " + o.script + " is not a file that can be read as one");
            return 2;
        }
        auto text = engine::files::readAll(o.script);
        if (!text) {
            say("rootstock: cannot read script " + o.script);
            return 2;
        }
        ScriptRunner runner(e, *headless);
        // The command groups are added before run() starts on the text, so a script can use all of
        // them from its first line.
        addGameCommands(runner);
        addLawnCommands(runner);
        addSelectionCommands(runner);
        addMenuCommands(runner);
        addSunCommands(runner);
        addControlCommands(runner);
        if (!runner.run(*text, o.script)) {
            say("rootstock: " + runner.error());
            // The result is ignored on purpose: the script's failure decides the code, 3, and a
            // failed write is still logged.
            writeSound();
            return 3;
        }
        return writeSound() ? 0 : 4;  // the runner's result line is the run's last line
    }
    if (!o.screenshot.empty()) {
        // Without --at this is 0 seconds.
        e.runSeconds(o.at);
        if (!headless->screenshot(e, o.screenshot)) return 4;
    } else {
        e.runFrames(static_cast<int>(framesIn(o.seconds >= 0 ? o.seconds : 10.0)));
    }
    // Comes before the result line, so a failed write ends with 4 and no frame count.
    if (!writeSound()) return 4;
    printFrames();
    return 0;
}

}  // namespace app
