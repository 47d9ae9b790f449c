// Head: the base of every head grafted into a socket, plain and combined forms alike.
// Responsibilities: hit points and damage as one hit record (lawn/damage.h), the hit flash and the lights (exactly as a
// root's), the row it acts on (its socket's direction applied to the root's row), and reporting its
// death to its socket. The three alarms are the wake-ups a zombie counter in front of the head
// sends; the base ignores them.
// Guarantees: a head dies once; its death only frees its socket and leaves the root alone.
#pragma once

#include <string>

#include "core/component.h"
#include "lawn/damage.h"
#include "lawn/highlight.h"

namespace engine {
class AudioSource;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class HeadGrid;

class Head : public engine::Component {
public:
    int bloodVolume = 0;  // template value: full hit points
    int row = 0;
    engine::Ref<HeadGrid> myGrid;
    engine::Ref<engine::GameObject> root;  // the root carrying the socket, from the first frame

    static void describe(engine::TypeBuilder<Head>& t);

    void awake() override;
    void start() override;

    // Takes the hit and returns the hit points after it; a fatal hit kills with its kind's reason.
    virtual int beAttacked(const Hit& hit);
    virtual void everyAlarm() {}
    virtual void alarm() {}
    virtual void Ealarm() {}
    virtual void initialize(HeadGrid* grid, const std::string& sortingLayer, int sortingOrder, int r);
    virtual void die(DeathReason reason);
    // die() called by name (clip events) with the reason's word.
    void dieNamed(const std::string& reason);

    void highLight();
    void enterLight();
    void exitLight();

    int maxBlood() const { return bloodVolumeMax; }

protected:
    engine::Ref<engine::AudioSource> audioSource;
    SpriteList spriteRenderers;  // gathered at creation, so initialize() can re-layer them

private:
    int bloodVolumeMax = 0;
};

}  // namespace game
