// The mushroom spores: shots with a life span. Each starts, before its first frame, a wait of
// `disappearTime` seconds and then bursts, so a spore ends where its reach ends even when it has hit
// nothing. The mushrooms set the span (and with it the reach) through the four-argument initialize,
// which never mirrors.
//  - PuffBullet: a puff that bursts on the first zombie or held armour. A puff made poisonous (by the
//    poison wood, which sets `poison`) bursts into its `toxic` cloud instead, which hurts and poisons
//    what it covers; the puff itself then hits without the hit sound and poisons nobody.
//  - ToxicPuffBullet: a poison puff that stops where it bursts and, for the 0.34 s its explosion
//    lasts, hurts and poisons every zombie (and hurts every held armour) that touches it.
//  - FumeBullet: a cloud that passes through every zombie and held armour in its way, hitting each
//    once, and ignores even the disappear line. A poisonous fume hits each target for its own `hurt`
//    raised by half (rounded half to even) and poisons the zombies; the raised value is not kept, so
//    the fume does not grow stronger from target to target. A fume with `hurt` 0 is a harmless look.
#pragma once

#include "projectiles/straight_bullet.h"
#include "time/routine.h"

namespace game {

// The poisoned value of a hit: hurt × 1.5, a half going to the even neighbour (45 → 68, 15 → 22).
int poisonedHurt(int hurt);

class PuffBullet : public StraightBullet {
public:
    float disappearTime = 0;                // seconds from the first frame to the burst
    bool poison = false;                    // set by the poison wood
    engine::Ref<engine::GameObject> toxic;  // the poison cloud child, inactive until a poisoned burst

    static void describe(engine::TypeBuilder<PuffBullet>& t);

    using StraightBullet::initialize;
    void initialize(int row, float speedx, float speedy, float disappeartime);

    void start() override;
    void boom() override;
    void attack(Zombie& target) override;
    void attackShield2(Shield2& target) override;
};

class ToxicPuffBullet : public StraightBullet {
public:
    using StraightBullet::initialize;
    void initialize(int row, float speedx, float speedy, float disappeartime);

    void start() override;
    void boom() override;
    void attack(Zombie& target) override;

    float lifeSpan() const { return disappearTime; }

private:
    float disappearTime = 0;
};

class FumeBullet : public StraightBullet {
public:
    float disappearTime = 0;
    bool poison = false;  // set by the poison wood

    static void describe(engine::TypeBuilder<FumeBullet>& t);

    using StraightBullet::initialize;
    void initialize(int row, float speedx, float speedy, float disappeartime);

    void start() override;
    void attack(Zombie& target) override;
    void attackShield2(Shield2& target) override;

protected:
    void onContact(const Contact& c) override;

private:
    // What one target takes: the fume's own hurt, raised when poisonous.
    int hitValue() const { return poison ? poisonedHurt(hurt) : hurt; }
};

}  // namespace game
