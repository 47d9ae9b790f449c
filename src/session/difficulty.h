// The range of the difficulty, which the session keeps as difficulty (the wave controller's levelVolume).
#pragma once

namespace game {

struct Difficulty {
    static constexpr int kMin = 1;
    static constexpr int kMax = 5;
};

}  // namespace game
