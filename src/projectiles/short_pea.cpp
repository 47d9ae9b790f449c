#include "projectiles/short_pea.h"

#include "zombies/zombie.h"

namespace game {

void shortPea::initialize(int r, float speedx, float speedy, float disappeartime, int h) {
    row = r;
    speedY = speedy;
    speedX = speedx;
    disappearTime = disappeartime;
    hurt = h;
}

// The life span counts from the first frame: the shooter's initialize has set it by then.
void shortPea::start() { startRoutine(burstWhenSpent()); }

engine::Routine shortPea::burstWhenSpent() {
    co_await engine::wait(disappearTime);
    boom();
}

void ShortSnowPea::attack(Zombie& target) {
    shortPea::attack(target);
    target.beCold();
}

}  // namespace game
