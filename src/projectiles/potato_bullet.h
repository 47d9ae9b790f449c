// PotatoBullet: a lump of potato that keeps flying for 0.05 s after its first hit and hurts every
// zombie and held armour it touches in that time (each such hit bursts it again and starts another
// 0.05 s); then it stops, its picture goes and it is removed 0.3 s later. `potato` is a second
// picture on the projectile, hidden at the first hit.
#pragma once

#include "projectiles/straight_bullet.h"

namespace game {

class PotatoBullet : public StraightBullet {
public:
    static constexpr float kPierceTime = 0.05f;

    engine::Ref<engine::Sprite> potato;

    static void describe(engine::TypeBuilder<PotatoBullet>& t);

    void boom() override;
    void spriteDisappear() override;
};

}  // namespace game
