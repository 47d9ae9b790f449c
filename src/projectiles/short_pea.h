// shortPea: a pea with a life span. A shooter sets the span with the five-argument initialize; when
// it runs out before the pea has hit anything, the pea bursts in mid-air. Created rotated, it flies
// along its rotated axis, which is how sprays and pod bursts fan out. ShortSnowPea also chills.
#pragma once

#include "projectiles/straight_bullet.h"
#include "time/routine.h"

namespace game {

class shortPea : public StraightBullet {
public:
    using StraightBullet::initialize;
    // Sets the row, both speeds, the life span and the damage; never mirrors.
    void initialize(int row, float speedx, float speedy, float disappeartime, int hurt);

    void start() override;

    float lifeSpan() const { return disappearTime; }

private:
    engine::Routine burstWhenSpent();

    float disappearTime = 0;  // seconds from the first frame to the mid-air burst
};

class ShortSnowPea : public shortPea {
public:
    void attack(Zombie& target) override;
};

}  // namespace game
