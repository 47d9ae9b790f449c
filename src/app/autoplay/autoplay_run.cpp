/*
 * Plays levels automatically and collects their scores. A single run creates a scratch data
 * folder, builds an engine around a back end wrapped in InjectedInput, writes a save file and
 * loads the menu, then lets an Autoplayer act before every step until the level ends. The matrix
 * forks a child for each combination, which plays headless and sends its score back as one text
 * line through a pipe. The data folder is named in the process environment, so the scratch folder
 * must exist before the save is written and must outlive the engine.
 */
#include "app/autoplay/autoplay_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>

#include "app/autoplay/injected_input.h"
#include "app/game_registration.h"
#include "app/window_loop.h"
#include "backend/headless/headless_backend.h"
#include "backend/sdl/sdl_backend.h"
#include "engine.h"
#include "io/files.h"
#include "io/log.h"
#include "resources/resources.h"
#include "session/game_session.h"
#include "session/level_manager.h"
#include "time/time.h"
#include "waves/zombie_management.h"

namespace app {

namespace {

constexpr double kWindowAfterEnd = 10;  // seconds the window stays on the ending (the win panel comes at 5)

// A data folder of the run's own, named in ROOTSTOCK_DATA_DIR while it lives; removed with it.
class ScratchDataFolder {
public:
    // mkdtemp fills in the X's within the buffer it is given, hence the writable string. The old
    // value is copied before setenv, which may invalidate the pointer getenv returned. If no
    // folder could be made, path_ stays empty and the environment is left as it was.
    ScratchDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "rootstock-autoplay-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) path_ = made;
        if (const char* old = std::getenv("ROOTSTOCK_DATA_DIR")) previous_ = old;
        if (!path_.empty()) ::setenv("ROOTSTOCK_DATA_DIR", path_.c_str(), 1);
    }
    // A variable that was unset before is unset again, not left empty. The error code overload
    // keeps a failed removal from throwing out of the destructor.
    ~ScratchDataFolder() {
        if (previous_) ::setenv("ROOTSTOCK_DATA_DIR", previous_->c_str(), 1);
        else ::unsetenv("ROOTSTOCK_DATA_DIR");
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same folder and restore the variable a second time.
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;
    bool ok() const { return !path_.empty(); }

private:
    std::string path_;
    std::optional<std::string> previous_;
};

// Sets up the engine for a run: the save file of a player arriving at the level, the difficulty,
// the menu. False (logged) when the save file cannot be written.
bool prepare(engine::Engine& e, int level, int difficulty) {
    game::registerGame(e);
    game::LevelInfos progress = progressBefore(level, game::LevelManager::GetDefaultLevelInfos(e.resources()));
    std::string why;
    if (!engine::files::writeAtomic(game::LevelManager::GetPersistentPath(game::LevelManager::dataName),
                                    game::LevelManager::saveFileText(progress), why)) {
        engine::log::error("autoplay: cannot write the run's save file: {}", why);
        return false;
    }
    game::gameSession(e).difficulty = difficulty;  // as the settings' difficulty slider leaves it
    // A menu scene that fails to load also makes the setup fail, through this result.
    return e.loadSceneNow("Menu");
}

std::string secondsText(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", s);
    return buf;
}

}  // namespace

// Overwrites Pass in every entry, whatever it held. For level 5, entries 1 to 4 are passed and 5
// onwards are not; for level 103, every entry below 100 is passed. Entries from 100 up are never
// marked passed.
game::LevelInfos progressBefore(int level, game::LevelInfos progress) {
    for (game::LevelInfo& l : progress.info) l.Pass = l.Level < 100 && (level >= 100 || l.Level < level);
    return progress;
}

AutoplayRun autoplayHeadless(int level, int difficulty, uint64_t seed, bool talkative) {
    AutoplayRun run{level, difficulty, seed, {}};
    // Declared before the engine, so it is destroyed after it: the folder and the variable last as
    // long as the engine does.
    ScratchDataFolder scratch;
    auto injected = std::make_unique<InjectedInput>(std::make_unique<engine::HeadlessBackend>());
    // Taken before the pointer is moved into the options, because the bot needs the wrapper itself
    // and not just the Backend interface.
    InjectedInput& input = *injected;
    engine::EngineOptions eo;
    eo.seed = seed;
    eo.backend = std::move(injected);
    engine::Engine e(std::move(eo));
    if (!scratch.ok() || !prepare(e, level, difficulty)) {
        run.score.ended = true;
        run.score.stuck = "the run could not be set up";
        return run;
    }
    Autoplayer bot(e, input, level);
    bot.setTalkative(talkative);
    while (!bot.score().ended && e.time().time() < kAutoplayLimit) {
        bot.beforeStep();
        e.step();
    }
    run.score = bot.score();
    // The bot sets endTime only on a win or loss, so a run cut off by the limit gets the time it
    // reached. ended stays false, which describeRun reports.
    if (!run.score.ended) run.score.endTime = e.time().time();
    return run;
}

bool autoplayInWindow(int level, int difficulty, uint64_t seed, AutoplayRun& out) {
    out = {level, difficulty, seed, {}};
    ScratchDataFolder scratch;
    auto window = std::make_unique<engine::SdlBackend>();
    // Returning here leaves `out` with its level, difficulty and seed and a blank score.
    if (window->noDisplay() || !window->ok()) return false;
    engine::SdlBackend& sdl = *window;
    auto injected = std::make_unique<InjectedInput>(std::move(window));
    InjectedInput& input = *injected;
    engine::EngineOptions eo;
    eo.seed = seed;
    eo.backend = std::move(injected);
    engine::Engine e(std::move(eo));
    if (!scratch.ok() || !prepare(e, level, difficulty)) return false;
    Autoplayer bot(e, input, level);
    bot.setTalkative(true);
    // Negative until the level has ended; then it holds the real time at which that was first
    // seen, from which the closing delay is counted.
    double endedAt = -1;
    runWindow(e, sdl, -1, [&] {
        bot.beforeStep();
        if (bot.score().ended && endedAt < 0) endedAt = e.time().realTime();
        if (endedAt >= 0 && e.time().realTime() - endedAt > kWindowAfterEnd) e.quit();
    });
    // If the window is closed early the score is copied as it stands, with ended still false, and
    // the function still returns true.
    out.score = bot.score();
    return true;
}

// A reason in `stuck` replaces the whole result. Otherwise a run stopped by the limit reads as a
// loss followed by the note that it was still running.
std::string describeRun(const AutoplayRun& r) {
    std::ostringstream s;
    s << "autoplay: level " << r.level << " difficulty " << r.difficulty << " seed " << r.seed << ": ";
    if (!r.score.stuck.empty()) {
        s << "not played (" << r.score.stuck << ")";
        return s.str();
    }
    s << (r.score.won ? "win" : "loss") << " at " << secondsText(r.score.endTime) << " s, mowers " << r.score.mowersSpent
      << ", plants lost " << r.score.plantsLost << ", sun earned " << r.score.sunEarned;
    if (!r.score.ended) s << " (still running at the limit)";
    return s.str();
}

std::vector<AutoplayRun> autoplayMatrix(const std::vector<int>& levels, const std::vector<int>& difficulties,
                                        const std::vector<uint64_t>& seeds, int workers) {
    std::vector<AutoplayRun> runs;
    // Seeds vary fastest: levels 1 and 2 at one difficulty with seeds 7 and 8 give 1/7, 1/8, 2/7,
    // 2/8. The index into this list ties a child to its result.
    for (int level : levels)
        for (int d : difficulties)
            for (uint64_t seed : seeds) runs.push_back({level, d, seed, {}});
    // Each run in a process of its own: the game keeps its level, difficulty and sun in statics, so
    // runs in one process would not be independent, and processes use every core.
    struct Child {
        pid_t pid;
        int fd;
        size_t index;
    };
    std::vector<Child> running;
    size_t next = 0;
    // Blocks until the child has written its line or closed the pipe, then reaps it so no zombie
    // process remains. Fewer than seven values read means the child died before reporting.
    auto collect = [&](Child c) {
        AutoplayScore s;
        int fields[6] = {0, 0, 0, 0, 0, 0};
        double endTime = 0;
        FILE* in = ::fdopen(c.fd, "r");
        if (in && std::fscanf(in, "%d %d %d %d %d %d %lf", &fields[0], &fields[1], &fields[2], &fields[3], &fields[4], &fields[5], &endTime) == 7) {
            s.ended = fields[0], s.won = fields[1], s.mowersSpent = fields[2], s.plantsLost = fields[3], s.sunEarned = fields[4];
            s.endTime = endTime;
            // Only whether `stuck` was set travels through the pipe, as 0 or 1, so the text is
            // supplied here.
            if (fields[5]) s.stuck = "the run could not be set up";
        } else {
            s.ended = true;
            s.stuck = "the run's process ended without a result";
        }
        if (in) std::fclose(in);
        int status = 0;
        ::waitpid(c.pid, &status, 0);
        runs[c.index].score = s;
    };
    while (next < runs.size() || !running.empty()) {
        // With zero or negative workers one child still runs at a time, so the loop advances.
        while (next < runs.size() && static_cast<int>(running.size()) < std::max(1, workers)) {
            int pipeFds[2];
            // fork copies unwritten stdio buffers; flushing first keeps the child from printing
            // the parent's pending output again.
            std::fflush(nullptr);
            // -2 means the pipe failed and there are no descriptors to close; -1 means the fork
            // failed and both ends are open.
            pid_t pid = ::pipe(pipeFds) == 0 ? ::fork() : -2;
            if (pid == 0) {
                ::close(pipeFds[0]);
                AutoplayRun r = autoplayHeadless(runs[next].level, runs[next].difficulty, runs[next].seed);
                const AutoplayScore& s = r.score;
                std::string line = std::to_string(s.ended) + " " + std::to_string(s.won) + " " + std::to_string(s.mowersSpent) + " " +
                                   std::to_string(s.plantsLost) + " " + std::to_string(s.sunEarned) + " " +
                                   std::to_string(!s.stuck.empty()) + " " + std::to_string(s.endTime) + "\n";
                // The short line fits in the pipe's buffer, so a child can finish while the parent
                // is still waiting for an older one.
                [[maybe_unused]] ssize_t written = ::write(pipeFds[1], line.data(), line.size());
                ::_exit(0);
            }
            // The parent must drop its write end, or reading from a child that died silently would
            // never reach end of file.
            if (pid != -2) ::close(pipeFds[1]);
            if (pid < 0) {  // no process to spare: played here, in turn
                if (pid == -1) ::close(pipeFds[0]);
                runs[next] = autoplayHeadless(runs[next].level, runs[next].difficulty, runs[next].seed);
                std::printf("%s\n", describeRun(runs[next]).c_str());
            } else {
                running.push_back({pid, pipeFds[0], next});
            }
            ++next;
        }
        // Happens when the remaining runs were all played in this process; the outer condition
        // then ends the loop.
        if (running.empty()) continue;
        // The oldest first, so results come back in order and each line is printed as it is known.
        Child c = running.front();
        running.erase(running.begin());
        collect(c);
        std::printf("%s\n", describeRun(runs[c.index]).c_str());
        std::fflush(stdout);
    }
    return runs;
}

}  // namespace app
