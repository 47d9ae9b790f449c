// The pods: projectiles that split. A hit does not stop a pod: it fades to half, flies on and hurts
// whatever it meets for 0.18 s, then splits; reaching the disappear line splits it at once.
// SplittingPod holds what both kinds share (the fade, the timed split, the line, splitting once);
// each kind says what it hurts and what it splits into.
// FirePeaPod: hurts zombies only, plays its own sound as it is hit, and splits into six fire peas
// flying off at speed 5, each at most 4 sideways and at least 3 up or down.
// PeaPodBullet: the ordinary contact rules, and splits into `peaNum` short peas flying off at speed 5
// in random directions for 10 s.
// The pod keeps to its row; what it splits into is scattered and hurts zombies of any row.
// A pod splits once: the split destroys it, and a later split due in the same frame finds it going.
#pragma once

#include "core/asset_path.h"
#include "projectiles/straight_bullet.h"

namespace game {

class SplittingPod : public StraightBullet {
public:
    static constexpr float kSplitDelay = 0.18f;

    void awake() override;
    void boom() override;
    // The shots it splits into, at its position; then the pod is gone.
    void split();

protected:
    void onContact(const Contact& c) override;
    // The pod's own rule for what it meets (the line is the pod's in any case).
    virtual void podContact(const Contact& c) = 0;
    virtual void release(engine::Vec3 at) = 0;

private:
    engine::Ref<engine::Sprite> spriteRenderer;
};

class FirePeaPod : public SplittingPod {
public:
    engine::TemplatePath Firepea;  // the fire peas it splits into

    static void describe(engine::TypeBuilder<FirePeaPod>& t);

    void boom() override;

protected:
    void podContact(const Contact& c) override;
    void release(engine::Vec3 at) override;
};

class PeaPodBullet : public SplittingPod {
public:
    int peaNum = 0;
    engine::TemplatePath peaBullet;  // the short peas it splits into

    static void describe(engine::TypeBuilder<PeaPodBullet>& t);

protected:
    void podContact(const Contact& c) override;
    void release(engine::Vec3 at) override;
};

}  // namespace game
