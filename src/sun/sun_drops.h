// Sun drops: the things the player taps to gain sun. Every drop falls (or flies out), then lies
// until it is tapped or fades; a tapped drop flies to the counter and adds its worth there.
// SunBase holds the shared life of a drop; SkySun falls from the top of a day lawn, FlowerSun hops
// out of a sunflower head or a sun-paused zombie (the chomper-root kind flies flat and stuns what it
// meets), fallingStar falls diagonally and bursts on zombies.
#pragma once

#include "core/asset_path.h"
#include "core/component.h"
#include "core/math.h"

namespace engine {
class Sprite;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class SunBase : public engine::Component {
public:
    static constexpr float kFadeRate = 3;       // alpha lost per second once the lifetime is over
    static constexpr float kCollectGain = 4;    // the share of the way to the counter flown per second
    static constexpr float kArrivedWithin = 0.1f;
    static constexpr const char* kFlightLayer = "Overlay";  // the sorting layer of a tapped drop

    int sunNumber = 25;
    bool dropState = false;  // falling or flying out
    bool pickState = false;  // tapped, flying to the counter
    engine::Vec3 finalPos{-4.47f, 2.61f, 0};  // the counter's place on the screen
    float timer = 0;
    float disappearTime = 15;

    static void describe(engine::TypeBuilder<SunBase>& t);

    void start() override;
    void update() override;

    virtual void drop() = 0;
    virtual void bePickedUp();

protected:
    void collect();
    void disappear();
    void playOwnSound();
    engine::Sprite* sprite() const;

private:
    engine::Ref<engine::Sprite> sprite_;
};

class SkySun : public SunBase {
public:
    static constexpr float upperEdge = 2.0f;
    static constexpr float lowerEdge = -2.7f;
    static constexpr float kFallSpeed = 0.6f;

    float finalY = 0;

    static void describe(engine::TypeBuilder<SkySun>& t);
    void start() override;
    void drop() override;
};

class FlowerSun : public SunBase {
public:
    // The arc was tuned as a change of vertical speed per tick at this rate; it is applied per second
    // times this rate, so the arc is the same at any frame rate.
    static constexpr float kTunedTicksPerSecond = 60;
    static constexpr float kLandBelowStart = 0.3f;

    float a = 0;    // change of vertical speed per tick at the tuned rate
    float v1 = 0;   // horizontal speed
    float v2 = 0;   // vertical speed
    bool ChomperRoot = false;  // the weapon kind: flies flat to the right and stuns the first it meets
    int row = 0;
    float oriY = 0;

    static void describe(engine::TypeBuilder<FlowerSun>& t);
    void start() override;
    void drop() override;
    void bePickedUp() override;
    void onTriggerEnter(engine::Collider& other) override;
};

class fallingStar : public SunBase {
public:
    static constexpr float upperEdge = 1.5f;
    static constexpr float lowerEdge = -2.7f;
    static constexpr float kBurstDelay = 0.2f;

    float finalY = 0;
    engine::SpritePath boomSprite;
    int hurt = 0;
    float speed = 2;

    static void describe(engine::TypeBuilder<fallingStar>& t);
    void start() override;
    void drop() override;
    void bePickedUp() override;
    void onTriggerEnter(engine::Collider& other) override;

    void boom();
    void attack(class Zombie& target);
    void des();

private:
    void stopTrail();
};

}  // namespace game
