// The snow arrows: piercing, chilling shots that never burst. Each passes through every zombie and
// held armour in its way, hurting each once per contact (and chilling the zombies), and is removed
// 0.4 s after reaching the disappear line.
// SnowArrow: stands still while its spin animation plays (the animator's "rot" is true), then flies
// at twice its horizontal speed; the spin's last event calls "stopRot".
// SnowArrow2: flies at its own speed from the first frame.
#pragma once

#include "projectiles/straight_bullet.h"

namespace engine {
class Animator;
}

namespace game {

class SnowArrow : public StraightBullet {
public:
    static void describe(engine::TypeBuilder<SnowArrow>& t);

    void awake() override;
    void update() override;
    void boom() override {}
    void stopRot();

protected:
    void onContact(const Contact& c) override;

private:
    engine::Ref<engine::Animator> animator_;
};

class SnowArrow2 : public StraightBullet {
public:
    void boom() override {}

protected:
    void onContact(const Contact& c) override;
};

}  // namespace game
