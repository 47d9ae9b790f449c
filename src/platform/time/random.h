// Random: the one seedable random source of the game. Integers have an exclusive upper bound,
// floats include both bounds. The generator and the mapping are our own, so a seed gives the same
// numbers with any compiler or standard library.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { setSeed(seed); }
    void setSeed(uint64_t seed);
    uint64_t seed() const { return seed_; }

    // Uniform in [lo, hi); returns lo when hi <= lo.
    int range(int lo, int hi);
    // Uniform in [lo, hi], both included.
    float range(float lo, float hi);
    // Uniform in [0, 1].
    float value();
    uint32_t nextU32();

private:
    uint64_t seed_ = 1;
    uint64_t state_[2] = {};
};

}  // namespace engine
