// The chilling shots: each hurts by its damage and then chills the zombie it hits (the zombie's
// beCold, observed through the counting zombie of the fixtures); a plain pea does not chill.
#include <gtest/gtest.h>

#include <functional>

#include "projectiles/short_pea.h"
#include "projectiles/shot_game.h"

namespace {

using game::StraightBullet;
using shottest::ShotGame;

struct ChillCase {
    const char* name;
    const char* path;
    std::function<void(StraightBullet&)> launch;
    int colds;
};

void PrintTo(const ChillCase& c, std::ostream* os) { *os << c.name; }

void straight(StraightBullet& b) { b.initialize(2, 4.0f, 0.0f); }

class Chilling : public testing::TestWithParam<ChillCase> {};

TEST_P(Chilling, HurtsThenChillsTheZombieItHits) {
    const ChillCase& c = GetParam();
    ShotGame s;
    auto& z = s.zombie(2, 1.5f);
    const int before = z.bloodVolume;
    StraightBullet& b = s.shot(c.path, 2, 0);
    c.launch(b);
    const int hurt = b.hurt;
    s.seconds(1.2);  // the snow arrow forms for 0.4 s first
    EXPECT_EQ(z.bloodVolume, before - hurt);
    EXPECT_EQ(z.colds, c.colds);
}

INSTANTIATE_TEST_SUITE_P(
    Shots, Chilling,
    testing::Values(ChillCase{"Pea", "Prefabs/Bullets/Pea", straight, 0},
                    ChillCase{"SnowPea", "Prefabs/Bullets/SnowPea", straight, 1},
                    ChillCase{"ShortSnowPea", "Prefabs/Bullets/ShortSnowPea",
                              [](StraightBullet& b) { dynamic_cast<game::shortPea&>(b).initialize(2, 4.0f, 0.0f, 2.0f, 20); }, 1},
                    ChillCase{"SnowArrow", "Prefabs/Bullets/SnowArrow", straight, 1},
                    ChillCase{"SnowArrow2", "Prefabs/Bullets/SnowArrow2", straight, 1}),
    [](const testing::TestParamInfo<ChillCase>& i) { return std::string(i.param.name); });

}  // namespace
