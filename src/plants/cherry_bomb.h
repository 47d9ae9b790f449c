// The cherry-bomb family: the root that goes with its head, the head that blows up when it dies, and
// the cherry head's forms on a potato mine and on a wall-nut.
//
// CherryBoomRoot: one socket and no hand-over. Its head takes every hit (a needle's share stays the
// root's own) and the shears take the head first, then the root.
//
// CherryBombHead (on a cherry-bomb root, and on any root without a cherry form of its own): every
// death blasts the three rows around it ("Prefabs/Effects/BombCloud") and takes the root with it,
// whatever the reason: a bite that finishes it, the scissors, a cut. It has no fuse and no sensor:
// it goes off only when it is killed, so a bitten cherry is a trap and the scissors are the
// detonator. On a root with other sockets the blast takes those heads too (the root goes); that is
// the price of the blast, and the card says so. Destroyed with its root (the shovel on the root) it
// does not go off.
//
// CBH_Mine (on a potato mine): grows as every head grown in a mine does. Armed, the first zombie of
// its row that touches it sets it off ("boomed" on head and mine); its blast clip opens the chain
// area (`cherry1`, chainReaction) and ends the head, which blasts three rows and takes the mine.
// Shovelled with its mine it is silent.
//
// CBH_Mine_Det: the chain area (1.8 × 2.4) around a cherry mine going off. Each other potato mine it
// meets: an armed one not yet gone off has its head set off ("boomed"); a cherry mine head then goes
// off by itself, any other head gets a big blast at its mine (rows around the cherry's own row, so
// the chain's reach is bounded by the cherry that lit it) and the mine stays; an armed empty mine
// gets that blast and dies. An unarmed mine is blown away by a small blast (radius 1.5, 300). A mine
// already gone off is left alone.
//
// CBH_WallNut (on a wall-nut): two cherries, `c2` and `c1`. The nut calls callBoom(rate) when hit:
// with `rate` percent the next cherry goes, `c2` first (boom1: a small blast there, the head stays),
// then `c1` (boom2: the head dies, and its death blasts at `c1`). Each cherry blasts once
// (init(0.93, 900)); a head that dies otherwise (eaten, cut) blasts at `c1`. On a root that is no
// wall-nut (the tall nut takes wall-nut forms by its kind's name) nothing calls callBoom: it is hit
// as any head and blasts when it dies.
#pragma once

#include <string>

#include "core/component.h"
#include "core/math.h"
#include "core/object.h"
#include "lawn/head.h"
#include "lawn/plant.h"
#include "plants/potato_mine.h"

namespace engine {
class BoxCollider;
class Engine;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class CherryBoomRoot : public Plant {
public:
    int beAttacked(const Hit& hit) override;
    std::string beCut() override;

private:
    engine::Ref<engine::GameObject> head;  // the head last found in its socket
};

class CherryBombHead : public Head {
public:
    void die(DeathReason reason) override;
};

class CBH_Mine : public MineHead {
public:
    engine::Ref<engine::BoxCollider> cherry1;  // the chain area, off until the blast clip opens it

    static void describe(engine::TypeBuilder<CBH_Mine>& t);

    void onTriggerEnter(engine::Collider& other) override;
    void chainReaction();
    void die(DeathReason reason) override;
};

class CBH_Mine_Det : public engine::Component {
public:
    static constexpr float kWidth = 1.8f, kHeight = 2.4f;
    static constexpr float kUnarmedScale = 1;
    static constexpr int kUnarmedHurt = 300;

    engine::Ref<Head> cherryHead;  // the cherry mine the area belongs to

    static void describe(engine::TypeBuilder<CBH_Mine_Det>& t);

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
};

class CBH_WallNut : public Head {
public:
    static constexpr float kBlastScale = 0.93f;
    static constexpr int kBlastHurt = 900;

    engine::Ref<engine::GameObject> c1;  // the cherry that goes last, with the head
    engine::Ref<engine::GameObject> c2;  // the cherry that goes first

    static void describe(engine::TypeBuilder<CBH_WallNut>& t);

    void start() override;
    void callBoom(float rate);
    void boom1();
    void boom2();
    void die(DeathReason reason) override;

private:
    void blastAt(const engine::Ref<engine::GameObject>& cherry);
};

// The big blast at `at`, unrotated, over the three rows around `row`; null without the template.
engine::GameObject* bigBlast(engine::Engine& e, engine::Vec3 at, int row);
// The small blast at `at`, sized by `scale` and hurting `hurt`; null without the template.
engine::GameObject* smallBlast(engine::Engine& e, engine::Vec3 at, float scale, int hurt);
// The root a head stands on dies silently with it (the cherry-bomb root's heads all take it).
void takeRoot(Head& head);

}  // namespace game
