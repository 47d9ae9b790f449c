// ScriptedGame: the real game, headless, with an automation runner carrying the game's commands,
// as a script run has them; the test adds the lawn's when it plants.
#pragma once

#include <memory>
#include <string>

#include "app/automation.h"
#include "support/game_harness.h"

namespace testsupport {

struct ScriptedGame {
    GameHarness g;
    std::unique_ptr<app::ScriptRunner> runner;
    std::string endTime;  // the game time when finish() was called, as the result line prints it

    ScriptedGame();
    explicit ScriptedGame(HarnessOptions options);
    ~ScriptedGame();
    // Ends the run; returns the line the runner prints as it goes.
    std::string finish();
};

}  // namespace testsupport
