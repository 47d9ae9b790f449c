#include "hud/game_speed.h"

#include "core/registry.h"
#include "engine.h"
#include "input/input.h"
#include "session/game_session.h"
#include "ui/text.h"

namespace game {

void GameSpeed::describe(engine::TypeBuilder<GameSpeed>& t) {
    t.field("label", &GameSpeed::label).method("cycle", &GameSpeed::cycle);
}

void GameSpeed::onEnable() { apply(); }

// Hidden at the end of the fight or with the scene: what follows runs at the normal speed.
void GameSpeed::onDisable() { engine().setStepsPerStep(1); }

void GameSpeed::update() {
    if (engine().input().keyDown("F")) cycle();
}

void GameSpeed::cycle() {
    int& speed = gameSession(engine()).gameSpeed;
    speed = speed % engine::Engine::kMostStepsPerStep + 1;
    apply();
}

std::string GameSpeed::labelFor(int speed) { return std::to_string(speed) + "×"; }

void GameSpeed::apply() {
    int& speed = gameSession(engine()).gameSpeed;
    engine().setStepsPerStep(speed);
    speed = engine().stepsPerStep();  // a value from outside the range is brought back into it
    if (engine::Text* t = label.get()) t->setText(labelFor(speed));
}

}  // namespace game
