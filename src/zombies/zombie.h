// Zombie: the base of every zombie kind. A zombie is a scene object tagged "Zombie" with a trigger
// collider, an animator and a sound source; its body is a set of sprite parts under it.
// Responsibilities: the difficulty set-up before the first frame, the row and its draw layer, eating
// the first plant met in its row within reach, damage through worn armour, the hit flash and sounds,
// healing, and the three deaths (the death clip, crushing, the blast), and ending the level at the
// game-over line. It has no tick: the walk clip's motion moves it, and every speed change is a change
// of its animator's playback rate.
// Guarantees:
//  - A zombie dies once: whichever death comes first (die, beSquashed, BeBoomed) clears `alive`,
//    notifies "Zombie Management" once, and every later death call does nothing.
//  - Draw orders stay below kOrderLimit. Each zombie draws in its own band of 20 orders above the
//    zombies created before it; when the bands run out, the zombies still in the scene are packed
//    into the lowest bands in their order, so their relative order never changes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/asset_path.h"
#include "core/component.h"
#include "core/math.h"
#include "lawn/damage.h"
#include "lawn/highlight.h"
#include "time/routine.h"

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
class Sprite;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class Plant;
class Shield1;

enum class ZombieSize { Normal = 0, Small = 1, Big = 2, Car = 3 };

class Zombie : public engine::Component {
public:
    static constexpr int kBandOrders = 20;      // draw orders per zombie
    static constexpr int kOrderLimit = 20000;   // every zombie part draws below this
    static constexpr int kCrushDamage = 1800;
    static constexpr int kBurnDamage = 10;
    // The sounds every zombie plays by name; the asset lint checks each is there.
    static constexpr const char* kBodyHit = "Sounds/Zombies/bodyhit";  // hit sounds add "1" or "2"
    static constexpr const char* kChompSound = "Sounds/Zombies/chomp";  // adds "1" to kChompSounds
    static constexpr int kChompSounds = 2;
    static constexpr const char* kHeadFallSound = "Sounds/Zombies/fallhead";
    static constexpr const char* kFallSound = "Sounds/Zombies/zombie_falling";
    static constexpr const char* kChillSound = "Sounds/Plants/frozen";

    float speed = 1;          // nominal animation speed
    float oriSpeed = 1;       // own animation speed after the difficulty factor
    float eatOffset = 0;      // a plant is bitten only if its x < the zombie's x + eatOffset
    int pos_row = 0;
    int bloodVolume = 0;      // may go negative
    int bloodVolumeMax = 0;
    engine::Ref<engine::GameObject> shield1;  // worn armour
    engine::Ref<engine::GameObject> shield2;  // held armour
    int attackPower = 0;      // damage of one bite
    engine::Ref<Plant> plant; // the last plant it started eating
    engine::Ref<engine::Animator> myAnimator;
    engine::Ref<engine::AudioSource> audioSource;
    std::string audioOfBeingAttacked = kBodyHit;
    int audioIndex = 1;
    bool poison = false;
    bool cold = false;
    bool alive = true;
    bool sunPause = false;    // the sun mark: never cleared
    std::vector<engine::Ref<engine::GameObject>> Drops;  // 0: the falling head, 1: the falling arm
    engine::Ref<engine::GameObject> head;
    engine::Ref<engine::GameObject> arm;
    engine::SpritePath armPic;  // the upper arm's own picture, kept by kinds that swap in a torn one
    SpriteList spriteRenderers;  // the parts that flash and take tints; filled by setPosRow
    engine::Ref<engine::GameObject> ZManage;  // the wave controller's "Zombie Management", found on the first frame
    bool CanbeReplace = false;
    engine::RoutineHandle toxicTimeCoroutine;
    engine::RoutineHandle coldTimeCoroutine;

    static void describe(engine::TypeBuilder<Zombie>& t);

    void awake() override;
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    virtual void attack();
    virtual void recover(int blood);
    virtual void hideArm();
    virtual void hideHead();
    virtual void die();
    // Takes the hit's amount (a percent hit is for plants): through worn armour first, then the
    // zombie itself; a fatal hit kills once.
    virtual void beAttacked(const Hit& hit);
    virtual void playAudioOfBeingAttacked();
    virtual void beBurned();
    virtual void beSquashed();
    virtual void BeBoomed();
    // Status effects (zombie_effects.cpp).
    virtual void speedUp(float factor);
    virtual void poisoning();
    virtual void beCold();
    virtual void SunPause(float second);
    virtual void setPosRow(int pos);
    virtual void fallDown();
    virtual void PlayEatAudio();

    void highLight();
    void disappear();

    // Status-effect timers and looks. The expiries and the end of a sun pause leave the zombie as
    // the effects still running call for (applyEffects); normalState is the plain look at the
    // zombie's own speed whatever runs, for a zombie that dies or thaws.
    void StartToxicTime();
    engine::Routine ToxicTime();
    void poisonHurt();
    void StartColdTime();
    engine::Routine ColdTime();
    engine::Routine speedUpTime();
    void normalState();
    void SunContinue();
    // Speed and tint from the effects running now: stopped while a sun pause runs, else the own
    // speed, halved while chilled, times every running speed-up.
    void applyEffects();
    bool sunPauseRunning() const;

    // Seconds each running effect has left, for the state dump (empty: not running).
    struct EffectTimes {
        std::optional<double> poison;
        std::optional<double> poisonTick;  // the next poison tick
        std::optional<double> cold;
        std::vector<double> speedUps;      // one per running speed-up, soonest end first
        std::optional<double> sunPause;    // until the last running pause ends
    };
    EffectTimes effectTimes() const;

    // "walking", "eating" or "dying", as the animation parameters say.
    std::string stateName() const;
    // The band of draw orders this zombie draws in (-1 before setPosRow).
    int orderBand() const { return band_; }

protected:
    static constexpr float kColdFactor = 0.5f;
    static constexpr float kSpeedUpCap = 1.5f;   // no speed-up above this animation speed

    // The speed the zombie walks at with no effect running. Kinds whose own speed changes for good
    // (an enraged newspaper zombie) say so here, so that no expiry takes it back.
    virtual float ownSpeed() const { return oriSpeed; }
    // The animation speed the running effects call for, ignoring a sun pause.
    float effectSpeed() const;
    void applyEffectSpeed();
    void applyEffectTint();
    // Ends the chill: `cold` cleared and `speed` back from its halving.
    void thaw();
    void tintParts(const engine::Color& c);
    void tintHeadParts(const engine::Color& c);

    // Shared by every death path: clears `alive` and notifies the wave controller; false when the
    // zombie had died already.
    bool markDead();
    void dropFlowerSun();
    void playOnce(const std::string& clip);
    void disableCollider();
    // The worn armour on `shield1`, while it is there and not breaking.
    Shield1* wornArmour() const;

private:
    void moveToBand(int band);
    bool isDropPart(const engine::GameObject& o) const;
    static int claimBand(engine::Scene& scene);

    struct RunningSpeedUp {
        float factor;
        engine::RoutineHandle expiry;
    };
    std::vector<RunningSpeedUp> speedUps_;  // oldest first: each ends 5 s after it began
    float speedBeforeCold_ = 1;             // `speed` before the chill halved it
    float chilledSpeed_ = 0;                // what the chill set `speed` to

    int band_ = -1;
    std::vector<engine::Ref<engine::Sprite>> layeredSprites_;
    std::vector<engine::Ref<engine::ParticleSystem>> layeredParticles_;
};

}  // namespace game
