// LevelLauncher: the level buttons of the stand-in menu. FIXME: replaced by the real menu (mode
// panels, level lists from the progress file, difficulty and music sliders).
#pragma once

#include "core/component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class LevelLauncher : public engine::Component {
public:
    static void describe(engine::TypeBuilder<LevelLauncher>& t);
    // Plays `level`: sets GameManagement::level, the time scale to 1, and loads "GameScene".
    void startLevel(int level);
};

}  // namespace game
