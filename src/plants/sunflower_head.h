// The sunflower family: the sun makers among the heads. Each form works through the same glow of its
// face: the face's "_HighLight" rises to 1.5 in 0.5 s (easing out); at the top the form does its
// work, and the light falls back to 1 in 0.5 s (easing in). The work at the top is done only if the
// face is still there then (a head removed mid-glow does nothing more and schedules nothing).
//
// SunFlowerHead (on a root without a sunflower form of its own): its first glow comes a random
// `firstGlow` seconds (5 to 10) after planting, then every `nextGlow` seconds (23 to 25). At the top
// it plays its sound and throws a flower sun from its face, under "Sun Management", with its row.
//
// SunFlowerHead_ChomperRoot (on a chomper root): a fighter more than a farmer. Its clip calls
// `glow`; while its counter `det` holds a zombie or held armour, one glow in `cooling` (8) lights
// the face and throws the chomper-root kind of flower sun, which stuns the first zombie of its row
// it meets. The count runs on at every call, zombies or not.
//
// SFHead_WallNut (on a wall-nut): glows at once and every `healEvery` seconds (5) after each top; at
// the top the nut under it recovers `heal` hit points (100). A nut at full hit points gains nothing
// and shows no healing.
//
// SFHead_Mine (on a potato mine): grows as every head grown in a mine does. `boomDelay` seconds (2)
// after its grow clip arms the mine it bursts ("boomed"); its burst clip ends it. Every way it goes
// (the burst, a bite, the scissors, the mine shovelled from under it) drops two flower suns, once.
#pragma once

#include <string>

#include "core/asset_path.h"
#include "core/math.h"
#include "lawn/head.h"
#include "plants/potato_mine.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class SunFlowerHead : public Head {
public:
    engine::TemplatePath flowersunPrefab;
    engine::Ref<engine::GameObject> face;  // the sprite that glows; the sun leaves from it
    engine::Vec2 firstGlow{5, 10};         // seconds from planting to the first glow, drawn between
    engine::Vec2 nextGlow{23, 25};         // seconds from one sun to the next glow, drawn between

    static void describe(engine::TypeBuilder<SunFlowerHead>& t);

    void start() override;
    void glow();

private:
    float draw(engine::Vec2 range);

    engine::Ref<engine::GameObject> sunManagement;
};

class SunFlowerHead_ChomperRoot : public Head {
public:
    engine::TemplatePath flowersunPrefab;
    engine::Ref<engine::GameObject> face;
    engine::Ref<engine::GameObject> det;  // the child with the SelfZombieNumDet counter
    int cooling = 8;                      // glow calls from one sun to the next

    static void describe(engine::TypeBuilder<SunFlowerHead_ChomperRoot>& t);

    void start() override;
    void glow();

    int queue() const { return queueNum; }

private:
    engine::Ref<engine::GameObject> sunManagement;
    int queueNum = 0;
};

class SFHead_WallNut : public Head {
public:
    engine::Ref<engine::GameObject> face;
    int heal = 100;        // hit points the nut recovers at each glow
    float healEvery = 5;   // seconds from one top of the glow to the next glow

    static void describe(engine::TypeBuilder<SFHead_WallNut>& t);

    void start() override;
    void glow();
};

class SFHead_Mine : public MineHead {
public:
    static constexpr float kSunSpread = 0.1f;  // the two suns leave this far to either side

    engine::TemplatePath flowersunPrefab;
    float boomDelay = 2;  // seconds from arming to the burst

    static void describe(engine::TypeBuilder<SFHead_Mine>& t);

    void flash() override;
    void Boom();
    void die(DeathReason reason) override;
    void mineGone() override;
    void audioPlay();

private:
    void dropSuns();

    bool sunsDropped = false;  // shovelled with its mine and bitten in the same frame, it pays once
};

}  // namespace game
