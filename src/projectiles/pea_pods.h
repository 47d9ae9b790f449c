// The pods: projectiles that split. A hit does not stop a pod: it fades to half, flies on and hurts
// whatever it meets for 0.18 s, then splits; reaching the disappear line splits it at once.
// FirePeaPod: hurts zombies only, and splits into six fire peas flying off at speed 5, each at most
// 4 sideways and at least 3 up or down.
// PeaPodBullet: the ordinary contact rules, and splits into `peaNum` short peas flying off at speed 5
// in random directions for 10 s.
// A pod splits once: the split destroys it, and a later split due in the same frame finds it going.
#pragma once

#include "core/asset_path.h"
#include "projectiles/straight_bullet.h"

namespace game {

class FirePeaPod : public StraightBullet {
public:
    engine::TemplatePath Firepea;  // the fire peas it splits into

    static void describe(engine::TypeBuilder<FirePeaPod>& t);

    void awake() override;
    void onTriggerEnter(engine::Collider& other) override;
    void boom() override;
    void split();

private:
    engine::Ref<engine::Sprite> spriteRenderer;
};

class PeaPodBullet : public StraightBullet {
public:
    int peaNum = 0;
    engine::TemplatePath peaBullet;  // the short peas it splits into

    static void describe(engine::TypeBuilder<PeaPodBullet>& t);

    void awake() override;
    void onTriggerEnter(engine::Collider& other) override;
    void boom() override;
    void split();

private:
    engine::Ref<engine::Sprite> spriteRenderer;
};

}  // namespace game
