// Plant: the base of everything that stands in a lawn cell — the roots that carry head sockets and
// the single plants without them.
// Responsibilities: hit points and damage as one hit record (lawn/damage.h), the hit flash and the
// lights, death with a reason whose word the cell turns into a sound, routing head
// planting, head upgrading and head cutting to the sockets in `heads`, and the shared hand-over
// list through which an upgraded root passes its heads to its successor.
// Guarantees: a socket index beyond `heads` (or an entry naming nothing) is simply not a socket;
// a plant dies once — a second die() while it is being destroyed does nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/component.h"
#include "lawn/damage.h"
#include "lawn/highlight.h"
#include "session/game_session.h"

namespace engine {
class AudioSource;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PlantGrid;
class HeadGrid;

class Plant : public engine::Component {
public:
    static constexpr int kCutDamage = 1000;  // the shears on a plant with no head to take

    std::vector<engine::Ref<HeadGrid>> heads;  // sockets by quarter: entries 0 to 3 are read
    int row = 0;
    int bloodVolume = 0;                       // template value: full hit points
    int bloodVolumeMax = 0;

    static void describe(engine::TypeBuilder<Plant>& t);

    void awake() override;
    void start() override;

    // Takes the hit and returns the hit points after it (a root that passes it to a head returns its
    // own, unchanged); a fatal hit kills with the reason of its kind.
    virtual int beAttacked(const Hit& hit);
    // The gardening zombie's cut: returns the kind of head removed, or "".
    virtual std::string beCut();
    virtual void recover(int blood);
    virtual void headLight(int i);
    virtual void headEixtLight(int i);
    virtual void wantLight(int i);
    virtual void purLight(int i, const std::string& name);
    virtual void purEixtLight(int i);
    // Into socket i, or the first free one of 0 to 3; paid through the socket.
    virtual void plantHead(int i, const std::string& name);
    // The same without payment (granted heads); the bool is not read.
    virtual void plantHead(int i, bool plant, const std::string& name);
    // A purple card on socket i: replaces the head it upgrades, else nothing.
    virtual void plantPerHead(int i, const std::string& name);
    // Scissors on socket i.
    virtual void headDie(int i);
    virtual void initialize(PlantGrid* grid, const std::string& sortingLayer, int sortingOrder);
    virtual void die(DeathReason reason);
    // die() called by name (clip events) with the reason's word.
    void dieNamed(const std::string& reason);
    virtual void beforeDie() {}
    // A press on the plant with nothing in hand.
    virtual void MouseDown() {}

    void highLight();
    void enterLight();
    void exitLight();

    // Socket i when it exists, else null.
    HeadGrid* socket(int i) const;
    // Socket i when it holds a living head, else null.
    HeadGrid* filledSocket(int i) const;
    PlantGrid* grid() const;

protected:
    engine::Ref<PlantGrid> myGrid;
    HandOverList* ips = &ownIps_;  // the shared list from the first frame on
    engine::Ref<engine::AudioSource> audioSource;

private:
    // The socket planting by quarter chooses: i if free, else the first free of 0 to 3.
    HeadGrid* freeSocketFor(int i) const;

    HandOverList ownIps_;
    SpriteList spriteRenderers;  // gathered at creation, so initialize() can re-layer them
};

// A plant whose parts tagged "Plant" all move into the cell's draw layer, after the cell's order.
class MultiImagePlant : public Plant {
public:
    void initialize(PlantGrid* grid, const std::string& sortingLayer, int sortingOrder) override;
};

}  // namespace game
