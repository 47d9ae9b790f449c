/*
 * Turns a seed into a repeatable stream of 32-bit numbers and maps them onto integer and float
 * ranges. Each draw advances the shared state, so results depend on the order of calls.
 */
#include "time/random.h"

namespace engine {
namespace {
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::setSeed(uint64_t seed) {
    seed_ = seed;
    uint64_t x = seed;
    // The two mixing inputs differ and the mixing is one-to-one, so the words can't both be zero,
    // a state the generator would never leave.
    state_[0] = splitmix(x);
    state_[1] = splitmix(x);
}

// xorshift128+
uint32_t Random::nextU32() {
    uint64_t s1 = state_[0];
    const uint64_t s0 = state_[1];
    state_[0] = s0;
    s1 ^= s1 << 23;
    state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return static_cast<uint32_t>((state_[1] + s0) >> 32);
}

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Widened first because hi - lo can overflow int, as with -2000000000 and 2000000000.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    // Rejection sampling keeps every value equally likely.
    uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t r;
    do r = nextU32();
    while (r >= limit);
    return static_cast<int>(lo + static_cast<int64_t>(r % span));
}

float Random::value() { return static_cast<float>(nextU32() / 4294967295.0); }

float Random::range(float lo, float hi) {
    float v = lo + (hi - lo) * value();
    return v > hi ? hi : v;
}

}  // namespace engine
