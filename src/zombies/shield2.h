// Shield2: held armour (a door, a newspaper, a pair of shears) standing in front of its zombie with
// its own trigger collider, tagged "ZombieShield2". Projectiles and plants hit it directly; its
// damage never reaches the zombie behind it.
// Responsibilities: its hit points, the hit flash over its own parts, the alternating hit sound, the
// row its zombie walks (copied on the first frame, for the sensors), the sun mark and, at 0 hit
// points, the loss of the armour: a flower sun when sun-marked, then the armour's object is removed.
// Kinds override beAttacked and drop to show damage stages or to stay attached when lost.
// Guarantees: a piece of armour is lost once: `alive` clears at the loss, and every later drop()
// (a later hit, a chomper's bite, the same frame's second blow) does nothing, so it drops at most
// one flower sun and a door or paper that stays attached is not lost over and over.
#pragma once

#include <string>

#include "core/component.h"
#include "lawn/damage.h"
#include "lawn/highlight.h"

namespace engine {
class Animator;
class AudioSource;
class Sprite;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class Zombie;

class Shield2 : public engine::Component {
public:
    engine::Ref<engine::GameObject> myZombie;     // the zombie that holds it
    int pos_row = 0;                              // the zombie's row, copied on the first frame
    engine::Ref<engine::Animator> myAnimator;     // its own; nothing plays it yet
    engine::Ref<engine::AudioSource> audioSource;
    std::string audioOfBeingAttacked = "Sounds/Zombies/bodyhit";  // "1" or "2" is appended
    int audioIndex = 1;                           // the hit sound that plays next
    int bloodVolume = 0;
    int bloodVolumeMax = 0;                       // carried; nothing reads it
    bool alive = true;                            // cleared once the armour is lost
    bool sunPause = false;                        // the sun mark
    SpriteList spriteRenderers;                   // the parts that flash, gathered on the first frame

    static void describe(engine::TypeBuilder<Shield2>& t);

    void awake() override;
    void start() override;

    virtual void beAttacked(const Hit& hit);
    virtual void playAudioOfBeingAttacked();
    virtual void drop();

    void highLight();
    void SunPause();

protected:
    // Marks the armour lost; false when it was lost already.
    bool loseOnce();
    // The zombie's component and animator, while the zombie is there.
    Zombie* zombie() const;
    engine::Animator* zombieAnimator() const;
    // The armour's own picture and box: on its object, else the first under it.
    engine::Sprite* ownSprite() const;
    void disableOwnCollider();
    void dropFlowerSun();
};

}  // namespace game
