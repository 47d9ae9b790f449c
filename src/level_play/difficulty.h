// The difficulty chosen for the coming levels, 1 to 5 (3 by default).
// FIXME: it belongs to the wave controller as ZombieManagement::levelVolume; until that exists the
// value is kept here, and zombies read it on their first frame.
#pragma once

namespace game {

struct Difficulty {
    static constexpr int kMin = 1;
    static constexpr int kMax = 5;
    static inline int chosen = 3;
};

}  // namespace game
