/*
 * Copies the slider's position into the session on every update, so a difficulty set elsewhere
 * lasts only until the next one unless the slider is moved too.
 */
#include "menu/menu_difficulty.h"

#include <string>

#include "core/registry.h"
#include "session/game_session.h"
#include "ui/slider.h"
#include "ui/text.h"

namespace game {

void challengeChoose::describe(engine::TypeBuilder<challengeChoose>& t) {
    t.field("t", &challengeChoose::t).field("s", &challengeChoose::s);
}

int challengeChoose::band(float v) {
    // A limit belongs to the band above it: 0.19 gives 1, 0.2f gives 2. Values below 0 give 1 and
    // values above 1 give 5.
    if (v < 0.2f) return 1;
    if (v < 0.4f) return 2;
    if (v < 0.6f) return 3;
    if (v < 0.8f) return 4;
    return 5;
}

void challengeChoose::update() {
    if (!s) return;
    int d = band(s->value());
    gameSession(engine()).difficulty = d;
    if (t) t->setText("难度" + std::to_string(d));
}

}  // namespace game
