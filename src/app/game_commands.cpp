/*
 * Drives a level from a script: starts it, changes its settings and what is on the lawn, and runs
 * frames until a wanted state is reached. The checks judge the words without a game, and the
 * handlers then parse the same words again, trusting that verdict. Handlers find the scene's
 * managers by object name at each use instead of keeping pointers, since running frames can change
 * the scene. The `level` and `until` handlers share one ResultReport, which remembers the last
 * outcome seen and prints the result line when the last handler holding it is destroyed.
 */
#include "app/game_commands.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/automation.h"
#include "app/autoplay/lawn_view.h"
#include "app/testing_aids.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "level_play/game_management.h"
#include "level_play/ui_management.h"
#include "session/difficulty.h"
#include "session/game_session.h"
#include "cards/sun_number.h"
#include "waves/zombie_management.h"
#include "zombies/zombie.h"

namespace app {

namespace {

using Args = std::vector<std::string>;
using game::GameManagement;

enum class Outcome { Running, Win, Loss };

constexpr float kSpawnX = 6;  // where zombies enter, right of the lawn

const char* outcomeName(Outcome o) {
    switch (o) {
        case Outcome::Win: return "win";
        case Outcome::Loss: return "loss";
        default: return "running";
    }
}

// Gives null both when the object is missing and when it lacks the component, so callers need a
// single test.
template <class T>
T* componentOn(engine::Engine& e, const char* objectName) {
    engine::GameObject* o = e.scene().find(objectName);
    return o ? o->getComponent<T>() : nullptr;
}

GameManagement* gameManager(engine::Engine& e) { return componentOn<GameManagement>(e, "Game Management"); }

// Loss is tested first, so a level that has both flags set counts as lost.
Outcome outcomeOf(const GameManagement& gm) {
    if (gm.lost()) return Outcome::Loss;
    if (gm.won()) return Outcome::Win;
    return Outcome::Running;
}

// The bounds fit a 32-bit int. Checks and handlers share them, so a word that passed a check gives
// its handler the same number.
bool parseInt(const std::string& word, int& out) { return parseWhole(word, out, -1000000000, 1000000000); }

std::string secondsText(double s) {
    std::ostringstream out;
    out << s;
    return out.str();
}

// a[0] is the state's name, so a timeout can only be a[1]. Without one the caller's fallback
// stands.
double timeoutOf(const Args& a, double fallback) {
    double out = fallback;
    if (a.size() > 1) parseNumber(a[1], out);
    return out;
}

bool checkLevel(const Args& a, std::string& err) {
    int n;
    if (a.size() != 1) return err = "usage: level N", false;
    if (!parseInt(a[0], n)) return err = "level: not a level number: " + printable(a[0]), false;
    return true;
}

bool checkDifficulty(const Args& a, std::string& err) {
    int d;
    if (a.size() != 1) return err = "usage: difficulty D", false;
    // The order of the tests matters: d has no value until parseInt succeeds, and || stops before
    // reading it when the word is not a number.
    if (!parseInt(a[0], d) || d < game::Difficulty::kMin || d > game::Difficulty::kMax)
        return err = "difficulty: not a difficulty from 1 to 5: " + printable(a[0]), false;
    return true;
}

bool checkSun(const Args& a, std::string& err) {
    int n;
    if (a.size() != 1) return err = "usage: sun N", false;
    if (!parseInt(a[0], n) || n < 0) return err = "sun: not an amount of sun: " + printable(a[0]), false;
    return true;
}

bool checkUntil(const Args& a, std::string& err) {
    if (a.empty() || a.size() > 2) return err = "usage: until fight|cleared|win|loss [TIMEOUT]", false;
    if (a[0] != "fight" && a[0] != "cleared" && a[0] != "win" && a[0] != "loss")
        return err = "until: unknown state \"" + printable(a[0]) + "\" (fight, cleared, win or loss)", false;
    double timeout;
    return a.size() == 1 || parseSeconds(a[1], "until", timeout, err);
}

bool checkSpawn(const Args& a, std::string& err) {
    int row;
    if (a.size() != 2) return err = "usage: spawn TEMPLATE ROW", false;
    // The upper limit depends on the level being played, so spawnCommand tests it once a lawn
    // exists.
    if (!parseInt(a[1], row) || row < 0) return err = "spawn: not a row number: " + printable(a[1]), false;
    return true;
}

// A zombie of Prefabs/Zombies/TEMPLATE enters row ROW now, as the wave controller sends one in.
bool spawnCommand(ScriptRunner& r, const Args& a, std::string& err) {
    if (!kTestingAids) return err = "spawn: a testing aid, left out of this build", false;
    int row = 0;
    parseInt(a[1], row);
    GameManagement* gm = gameManager(r.engine());
    if (!gm) return err = "spawn: no level is running", false;
    if (gm->won() || gm->lost())
        return err = std::string("spawn: the level has ended (") + (gm->won() ? "won" : "lost") + "); nothing more comes onto the lawn", false;
    // One height per row, so the size of this list is the row count: with 5 entries, rows 0 to 4
    // are accepted and row 5 is refused. The row must be tested before it indexes the list below.
    const std::vector<float>& heights = game::gameSession(r.engine()).levelData.zombieInitPosY;
    if (row >= static_cast<int>(heights.size()))
        return err = "spawn: row " + a[1] + " is not on this lawn (" + std::to_string(heights.size()) + " rows)", false;
    engine::GameObject* parent = r.engine().scene().find("Zombie Management");
    if (!parent) return err = "spawn: no \"Zombie Management\" in this scene", false;
    if (auto* waves = parent->getComponent<game::ZombieManagement>(); waves && !waves->roomForZombie())
        return true;  // the lawn is full: nothing comes, as for the wave controller (logged once)
    const std::string path = "Prefabs/Zombies/" + a[0];
    engine::GameObject* o = r.engine().instantiate(path, {kSpawnX, heights[static_cast<size_t>(row)], 0}, {}, parent);
    if (!o) return err = "spawn: there is no zombie template " + printable(path), false;
    auto* zombie = o->getComponent<game::Zombie>();
    if (!zombie) {
        // By now the object is already in the scene under the zombies' parent, so it has to be
        // removed or the failed command would leave it behind.
        r.engine().scene().destroy(o);
        return err = "spawn: " + printable(path) + " is not a zombie", false;
    }
    zombie->setPosRow(row);
    if (auto* waves = parent->getComponent<game::ZombieManagement>()) waves->addZombieNumAll();  // it counts like any other
    return true;
}

bool checkWaves(const Args& a, std::string& err) {
    // On wrong words the comma expression fills err and then yields false.
    return (a.size() == 1 && a[0] == "off") || (err = "usage: waves off", false);
}

// The wave controller enters no further time node; what a script or a summons sends still counts.
bool wavesCommand(ScriptRunner& r, std::string& err) {
    if (!kTestingAids) return err = "waves: a testing aid, left out of this build", false;
    auto* waves = componentOn<game::ZombieManagement>(r.engine(), "Zombie Management");
    if (!waves || !gameManager(r.engine())) return err = "waves: no level is running", false;
    // Set on the controller of the current scene. No command here clears it again, and checkWaves
    // accepts no word but `off`.
    waves->wavesOff = true;
    return true;
}

// The level's outcome, printed once the runner (which holds this through its commands) is gone.
class ResultReport {
public:
    explicit ResultReport(engine::Engine& e) : engine_(e) {}
    // A copy would print a second result line from its own destructor.
    ResultReport(const ResultReport&) = delete;
    ResultReport& operator=(const ResultReport&) = delete;
    // The live game manager is asked first, and last_ is used only when the scene no longer has
    // one. The engine must outlive this object, since both its scene and its clock are read here.
    ~ResultReport() {
        GameManagement* gm = gameManager(engine_);
        Outcome o = gm ? outcomeOf(*gm) : last_;
        std::printf("result: %s, game time: %.3f\n", outcomeName(o), engine_.time().time());
        std::fflush(stdout);
    }
    // What an `until` command saw, for when the level has been left by the end of the run.
    void saw(Outcome o) { last_ = o; }

private:
    engine::Engine& engine_;
    Outcome last_ = Outcome::Running;
};

bool levelCommand(ScriptRunner& r, ResultReport& report, const Args& a, std::string& err) {
    int n = 0;
    parseInt(a[0], n);
    engine::Registry& reg = r.engine().registry();
    // Each level has a component class of its own, found by name. A number whose class is not
    // registered, or does not derive from LevelController, is refused before the session or the
    // scene is touched.
    const engine::TypeInfo* script = reg.find(game::LevelController::scriptName(n));
    if (!script || !script->isA(reg.find("LevelController"))) return err = "level: there is no level " + a[0], false;
    // Written before loadScene, so whatever the new scene builds finds the new level number
    // already in the session.
    game::gameSession(r.engine()).level = n;
    r.engine().time().setTimeScale(1);
    r.engine().loadScene("GameScene");
    // Drops the outcome of an earlier level. Without this, a script that won one level, started a
    // second and then left it unfinished could still report a win.
    report.saw(Outcome::Running);
    r.runFrames(1);
    // Success is judged by what is there after a frame has run, not by the call to loadScene.
    if (r.engine().sceneName() != "GameScene" || !gameManager(r.engine()))
        return err = "level: \"GameScene\" did not start", false;
    return true;
}

void difficultyCommand(ScriptRunner& r, const Args& a) {
    // A reference into the session, so parseInt below stores the new difficulty directly.
    int& d = game::gameSession(r.engine()).difficulty;
    parseInt(a[0], d);
}

bool sunCommand(ScriptRunner& r, const Args& a, std::string& err) {
    if (!kTestingAids) return err = "sun: a testing aid, left out of this build", false;
    int n = 0;
    parseInt(a[0], n);
    auto* counter = componentOn<game::SunNumber>(r.engine(), "Sun Text");
    if (!counter) return err = "sun: no sun counter (\"Sun Text\") in this scene", false;
    // addSun takes a change, not a total: with 50 sun, `sun 200` adds 150 and `sun 0` adds -50.
    counter->addSun(n - game::gameSession(r.engine()).nowSun);
    return true;
}

// Returns once the fight has begun and the camera has come to rest over the lawn, so that the
// next press lands where the lawn will stay.
bool untilFight(ScriptRunner& r, const Args& a, std::string& err) {
    double timeout = timeoutOf(a, 30);
    long frames = framesIn(timeout);
    for (long i = 0;; ++i) {
        // Looked up on every pass, because the frame run at the end of the last one may have
        // replaced the scene and freed the old manager.
        GameManagement* gm = gameManager(r.engine());
        if (!gm) return err = "until fight: no level is running", false;
        if (!gm->fightBegun()) {
            auto* ui = componentOn<game::UIManagement>(r.engine(), "UI Management");
            if (ui && ui->cardPhaseOpen()) ui->startFight();
        }
        // Asked again in the same pass, since startFight above may just have begun the fight. The
        // camera can still be moving then, and the loop goes on until it rests.
        if (gm->fightBegun() && cameraAtRest(r.engine())) return true;
        // The state is tested before the limit. With frames at 2, the passes i = 0, 1 and 2 each
        // test it and two frames run in between, so a state reached in the last frame counts, and
        // a timeout of 0 still gets one test.
        if (i >= frames) {
            if (gm->fightBegun()) return err = "until fight: the camera was still panning after " + secondsText(timeout) + " s", false;
            return err = "until fight: the fight did not begin within " + secondsText(timeout) + " s", false;
        }
        r.runFrames(1);
    }
}

// Returns once the wave controller counts no zombie alive.
bool untilCleared(ScriptRunner& r, const Args& a, std::string& err) {
    double timeout = timeoutOf(a, 600);
    long frames = framesIn(timeout);
    for (long i = 0;; ++i) {
        auto* waves = componentOn<game::ZombieManagement>(r.engine(), "Zombie Management");
        if (!waves) return err = "until cleared: no wave controller (\"Zombie Management\") in this scene", false;
        // A count that is still zero because nobody has entered yet passes as well, so before the
        // first zombie this returns without running a frame.
        if (waves->zombieNum_now <= 0) return true;
        if (i >= frames)
            return err = "until cleared: " + std::to_string(waves->zombieNum_now) + " zombies still alive after " + secondsText(timeout) + " s",
                   false;
        r.runFrames(1);
    }
}

bool untilEnd(ScriptRunner& r, ResultReport& report, Outcome wanted, const Args& a, std::string& err) {
    double timeout = timeoutOf(a, 600);
    const std::string what = std::string("until ") + outcomeName(wanted);
    long frames = framesIn(timeout);
    for (long i = 0;; ++i) {
        GameManagement* gm = gameManager(r.engine());
        if (!gm) return err = what + ": no level is running", false;
        Outcome now = outcomeOf(*gm);
        // Noted on each pass, ahead of the returns below, so the shared report is up to date even
        // when this command fails or a later one leaves the level.
        report.saw(now);
        if (now == wanted) return true;
        // The level has ended the other way and the wanted outcome can no longer come, so the
        // command fails now instead of running out its timeout.
        if (now != Outcome::Running) return err = what + ": the level ended in a " + outcomeName(now), false;
        if (i >= frames) return err = what + ": still running after " + secondsText(timeout) + " s", false;
        r.runFrames(1);
    }
}

}  // namespace

std::vector<CommandSyntax> gameCommandSyntax() {
    return {{"level", checkLevel}, {"difficulty", checkDifficulty}, {"sun", checkSun}, {"until", checkUntil}, {"spawn", checkSpawn},
            {"waves", checkWaves}};
}

void addGameCommands(ScriptRunner& runner) {
    // The `level` and `until` handlers each capture this pointer, and the local copy goes when
    // this function returns. The report therefore lives as long as those handlers do, and its line
    // is printed when the last of them is destroyed.
    auto report = std::make_shared<ResultReport>(runner.engine());
    runner.addCommands(gameCommandSyntax(), {
        {"level", [report](ScriptRunner& r, const Args& a, std::string& err) { return levelCommand(r, *report, a, err); }},
        {"difficulty", [](ScriptRunner& r, const Args& a, std::string&) {
             difficultyCommand(r, a);
             return true;
         }},
        {"sun", [](ScriptRunner& r, const Args& a, std::string& err) { return sunCommand(r, a, err); }},
        {"spawn", [](ScriptRunner& r, const Args& a, std::string& err) { return spawnCommand(r, a, err); }},
        {"waves", [](ScriptRunner& r, const Args&, std::string& err) { return wavesCommand(r, err); }},
        {"until", [report](ScriptRunner& r, const Args& a, std::string& err) {
             if (a[0] == "fight") return untilFight(r, a, err);
             if (a[0] == "cleared") return untilCleared(r, a, err);
             // checkUntil admits four words, so one that is not fight, cleared or win must be
             // loss.
             return untilEnd(r, *report, a[0] == "win" ? Outcome::Win : Outcome::Loss, a, err);
         }},
    });
}

}  // namespace app
