/*
 * Builds a headless game on the Menu scene with a script runner attached, and ends the run by
 * destroying that runner while standard output is captured.
 */
#include "support/scripted_game.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "app/game_commands.h"

namespace testsupport {

ScriptedGame::ScriptedGame() : ScriptedGame(HarnessOptions{}) {}

ScriptedGame::ScriptedGame(HarnessOptions options) : g(std::move(options)) {
    g.engine().loadSceneNow("Menu");
    runner = std::make_unique<app::ScriptRunner>(g.engine(), g.backend());
    app::addGameCommands(*runner);
}

ScriptedGame::~ScriptedGame() {
    // After an explicit finish() runner is null, so the run is not ended twice.
    if (runner) finish();
}

std::string ScriptedGame::finish() {
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.3f\n", g.engine().time().time());
    endTime = expected;
    // The runner prints its line while being destroyed, so the capture must start before the
    // reset.
    testing::internal::CaptureStdout();
    runner.reset();
    return testing::internal::GetCapturedStdout();
}

}  // namespace testsupport
