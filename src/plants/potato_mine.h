// The potato family: the mine root, its potato head, the potato head on a wall-nut and the potato
// explosion.
//
// PotatoMine: a root buried under its `mud` mound. Its animation stands still until a head grown on
// it starts it; its head (socket 0) takes every hit while it is there. It stays when its head goes,
// showing the mound again, and can take a new head.
//
// MineHead: the growth every head grown in a mine shares. On a buried mine it waits `growingTime`
// seconds with its animation still, then the mine's arming sound plays and both animations start;
// its grow clip's `ready` enables its collider and `flash` arms head and mine ("haveGrouth"). On an
// armed mine nothing waits. On a root that is not a mine it grows and arms by itself in the same way
// (its own "haveGrouth"). When the mine dies with the head still in it, the head hears of it through
// mineGone() (its own die() does not run).
//
// PotatoHead: the mine's trigger. Armed, it crushes the first zombie of its row that touches it and
// sets "boomed" on head and mine; its blast clip ends the head. Off a mine it crushes just as on one.
//
// PotatoHead_WallNut: registers with the wall-nut under it and takes the nut's hits; the head in
// the socket "Head2" stands first whichever was planted first. It explodes when it dies.
//
// PotatoHead_ChomperRoot: the potato head on a chomper root lobs a potato instead of lying in wait.
// Its clips drive it: `growth` (the sound, then ready) after growing, a throw whose `shoot` plays
// "Sounds/Plants/fire" and lets the potato in the cup (`potato`) fly off as a LobbedPotato in the
// head's row, and whose `boom`, as it lands, starts the reload: 20 s later `ready` turns "Ready"
// again for the next throw.
// LobbedPotato ("Prefabs/Bullets/LobbedPotato"): the thrown potato, an object of its own so that its
// flight along the row is no part of the head's picture. Its clip flies `potato` 2.4 ahead; `land`
// sets off a potato explosion where it is, crushing in `row`, and ends it.
//
// potatoMineDetection: the potato explosion ("Prefabs/Effects/PotatoMine"). For its first 0.2 s it
// crushes the zombies (and hits held armour for 1800) of its own row that it touches; then it lies
// inert for 0.8 s and removes itself.
#pragma once

#include <string>

#include "core/component.h"
#include "core/object.h"
#include "lawn/head.h"
#include "lawn/plant.h"
#include "time/routine.h"

namespace engine {
class Animator;
class BoxCollider;
class Engine;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PotatoMine : public Plant {
public:
    engine::Ref<engine::GameObject> mud;  // the earth mound

    static void describe(engine::TypeBuilder<PotatoMine>& t);

    void start() override;
    int beAttacked(const Hit& hit) override;
    void beforeDie() override;
    void playAudio();
    void mudFade();
    void showMud(bool shown);

private:
    engine::Ref<engine::GameObject> head;  // the head last found in socket 0
};

class MineHead : public Head {
public:
    // The arming sound a head plays itself when no mine is there to play it.
    static constexpr const char* kArmingSound = "Sounds/Plants/PotatoMine/arm";
    float growingTime = 15;

    static void describe(engine::TypeBuilder<MineHead>& t);

    void start() override;
    virtual void ready();
    virtual void flash();
    // The mine under the head is dying and takes the head with it; the base does nothing.
    virtual void mineGone() {}

    // Grown and armed: the mine's "haveGrouth", or the head's own off a mine.
    bool armed() const;

protected:
    void setOnBoth(const char* parameter);
    PotatoMine* mine() const;
    engine::BoxCollider* collider() const;

    engine::Ref<engine::Animator> myAnimator;

private:
    engine::Routine grow();

    engine::Ref<engine::BoxCollider> myCollider;
    engine::Ref<engine::GameObject> myRoot;
    engine::Ref<engine::Animator> myRootAni;
    engine::Ref<PotatoMine> Mine;
};

class PotatoHead : public MineHead {
public:
    static constexpr const char* kExplosion = "Prefabs/Effects/PotatoMine";

    void onTriggerEnter(engine::Collider& other) override;
    void die(DeathReason reason) override;
};

class PotatoHead_WallNut : public Head {
public:
    void start() override;
    void die(DeathReason reason) override;
};

class PotatoHead_ChomperRoot : public Head {
public:
    static constexpr const char* kThrowSound = "Sounds/Plants/fire";

    static constexpr const char* kLob = "Prefabs/Bullets/LobbedPotato";

    engine::Ref<engine::GameObject> potato;  // the potato in the cup, hidden while it flies
    float reloadTime = 20;                   // seconds from a landing to the next "Ready"

    static void describe(engine::TypeBuilder<PotatoHead_ChomperRoot>& t);

    void ready();
    void growth();
    void shoot();
    void boom();
};

class LobbedPotato : public engine::Component {
public:
    int row = 0;
    engine::Ref<engine::GameObject> potato;  // the potato itself, moved by the clip

    static void describe(engine::TypeBuilder<LobbedPotato>& t);

    void land();
};

// Creates the potato explosion at `at`, unrotated, crushing in `row`; null without the template.
engine::GameObject* potatoExplosion(engine::Engine& e, engine::Vec3 at, int row);

class potatoMineDetection : public engine::Component {
public:
    int row = 0;  // set by the creator

    static void describe(engine::TypeBuilder<potatoMineDetection>& t);

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void collideClose();
    void die();
};

}  // namespace game
