// StraightBullet: a shot that flies at a constant velocity along its own axes, hurts the first
// zombie or held armour it touches (or, fired by a zombie, the first plant), bursts and removes
// itself; held armour (tag "ZombieShield2") takes the hit itself, the zombie behind it none. A shooter
// creates it from a template and calls one initialize() in the same frame, before its first frame.
// After a hit it neither moves nor hurts: it shows its burst picture for 0.1 s, stays hidden 0.3 s
// more and is gone. Touching an object tagged "BulletDisappearLine" removes it at once.
// What it touched comes from contactWith (zombies/contact.h) and every hit it deals is a Hit
// (lawn/damage.h) of the shot kind; a plant hit by a zombie's shot dies silently.
// A shot keeps to its row (`alongRow`, the shooter's row given to initialize): a zombie or held
// armour of another row is nothing to it, so it flies through the heads of the row below and on to
// its own row's zombies, and a turned socket's shot hits only the row it aims at. Shots scattered
// every way (a pod's split) clear `alongRow` and hurt whatever they touch.
// Subclasses override onContact (the contact rules, given what was touched), the burst and the
// attacks; "stright", "spriteDisappear" and "disappear" (and the subclasses' own "split",
// "stopRot") are called by name.
#pragma once

#include <string>

#include "core/asset_path.h"
#include "core/component.h"
#include "core/object.h"
#include "lawn/damage.h"

namespace engine {
class Sprite;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

struct Contact;
class Plant;
class Shield2;
class Zombie;

class StraightBullet : public engine::Component {
public:
    static constexpr float kSpeed = 4;
    static constexpr float kStraightenDelay = 0.3f;

    float speedY = 0;
    float speedX = kSpeed;
    int hurt = 0;
    engine::SpritePath boomSprite;                // the burst picture
    engine::Ref<engine::GameObject> bulletBoom;   // burst effect child, inactive until the burst
    bool boomState = false;
    bool zombiesBullet = false;                   // fired by a zombie: hurts plants instead
    bool alongRow = true;                         // meets only zombies and held armour of its row

    static void describe(engine::TypeBuilder<StraightBullet>& t);

    void awake() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) final;

    void initialize(int row);
    void initialize(int row, int hurt);
    void initialize(int row, float speedx, float speedy);
    void initialize(int row, float speedx, float speedy, const std::string& type);
    void stright();

    virtual void boom();
    virtual void attack(Zombie& target);
    virtual void attackShield2(Shield2& target);
    virtual void attackPlant(Plant& target);
    virtual void spriteDisappear();
    virtual void disappear();

    int shooterRow() const { return row; }

protected:
    // The contact rules, in order; the first that matches applies:
    //  1. a zombie, while not burst and not a zombie's shot: boom(), then attack();
    //  2. held armour, on the same terms: boom(), then attackShield2();
    //  3. a plant, for a zombie's shot (burst or not): boom(), then attackPlant();
    //  4. the disappear line: removed at once;
    //  5. anything else: nothing.
    virtual void onContact(const Contact& c);
    // What one hit of this shot deals.
    Hit shotHit() const { return Hit::shot(hurt); }
    // Row and speeds exactly as given, without the mirroring of the three-argument initialize.
    void setCourse(int r, float speedx, float speedy) {
        row = r;
        speedY = speedy;
        speedX = speedx;
    }
    // A life span: the burst when it runs out (stopped with the projectile's object).
    engine::Routine burstAfter(float seconds);
    void mirrorWhenFlyingLeft();
    // The flying picture: the sprite on the projectile's own object.
    engine::Sprite* sprite() const;
    void hideShadow();
    // The burst look: the burst effect child on, the burst picture shown, the shadow hidden.
    void showBurst();
    void playOwnSound();
    // Moves by this velocity along the object's own axes for one frame of game time.
    void fly(float vx, float vy);

    int row = 0;         // the shooter's row, handed on to the shots it splits into
    bool amend = false;  // kept for the record layout; nothing reads it

private:
    engine::Ref<engine::GameObject> shadow_;  // the child "Shadow", found as the shot wakes
};

// What a blast area, a splash or a cloud does to whatever it touches: a zombie or a held armour
// takes the hit, with no sound and no row test; anything else is left alone. True when it hit.
bool hurtTouched(engine::Collider& other, const Hit& hit);
// The same for a splash that keeps to a row: a zombie or held armour of another row is left alone.
bool hurtTouched(engine::Collider& other, const Hit& hit, int row);

}  // namespace game
