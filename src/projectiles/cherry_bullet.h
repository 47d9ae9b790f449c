// CherryBullet: a cherry that grows while it flies. Small, it hits like a pea. From scale 0.5 on it
// is grown: its two effects (`e1`, `e2`) light up, and the first zombie or held armour it touches
// takes no damage of its own but sets it off: 0.1 s later a small blast ("Prefabs/Effects/BombCloudLittle",
// 60 damage) opens where it is, as large as the cherry has grown. It grows 0.15 a second up to scale 2.
// LittleCherryDetection: the small blast's area, also made by the cherry-bomb plants. Its creator
// builds it inactive, calls init(s, h) and then activates it, so the first contacts already see the
// final size: the blast and its child "Cloud2" take scale s, and its circle's radius is 1.5 × s in
// its own scaled units, that is 1.5 × s × s on the lawn. For 0.4 s every zombie and held armour
// inside it or entering it takes `hurt`, with no sound and no row test; then the area closes. The
// blast's clip removes it once its cloud has faded.
#pragma once

#include "core/component.h"
#include "projectiles/straight_bullet.h"

namespace engine {
class CircleCollider;
}

namespace game {

class CherryBullet : public StraightBullet {
public:
    static constexpr float kGrowth = 0.15f;      // scale per second
    static constexpr float kMaxScale = 2;
    static constexpr float kExplosiveScale = 0.5f;
    static constexpr int kBlastHurt = 60;

    engine::Ref<engine::GameObject> e1;  // effects switched on once the cherry is grown
    engine::Ref<engine::GameObject> e2;

    static void describe(engine::TypeBuilder<CherryBullet>& t);

    void update() override;
    void boom() override;
    void spriteDisappear() override;

    bool grown() const { return cherryBoom; }

protected:
    void onContact(const Contact& c) override;

private:
    void openBlast();

    bool cherryBoom = false;  // grown: it explodes instead of hitting
};

class LittleCherryDetection : public engine::Component {
public:
    static constexpr float kRadius = 1.5f;      // in the blast's own scaled units
    static constexpr float kOpenFor = 0.4f;

    int hurt = 0;
    int row = 0;  // handed over by some creators; nothing reads it

    static void describe(engine::TypeBuilder<LittleCherryDetection>& t);

    void init(float s, int h);
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void CloseCollider();

private:
    engine::CircleCollider* area() const;
};

}  // namespace game
