// ChomperPro: the chomper as a plant of its own, without sockets, which bites without chewing. Its
// `detection` child sees the first zombie of its row and sets "attack"; the attack clip hides the
// plant's box while it lunges (actCollide brings it back), opens its bite area `Att` (actAtt) and,
// when it is over, watches again (actDetection). The bite area crushes the first zombie of the
// row it touches, switches "attack" off and closes: one zombie each time it opens.
#pragma once

#include "core/component.h"
#include "core/object.h"
#include "lawn/plant.h"

namespace engine {
class BoxCollider;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class ChomperPro : public Plant {
public:
    engine::Ref<engine::GameObject> detection;  // the child with the ChomperProDetection
    engine::Ref<engine::BoxCollider> myCollider;
    engine::Ref<engine::GameObject> Att;        // the child with the ChomperProAtt, closed at first

    static void describe(engine::TypeBuilder<ChomperPro>& t);

    void actDetection();
    void actAtt();
    void hideCollide();
    void actCollide();
    void playAudio();
    void setAttack(bool on);
};

class ChomperProDetection : public engine::Component {
public:
    engine::Ref<engine::BoxCollider> myCollider;  // not read
    engine::Ref<engine::GameObject> myPlant;      // the ChomperPro

    static void describe(engine::TypeBuilder<ChomperProDetection>& t);
    void onTriggerEnter(engine::Collider& other) override;
};

class ChomperProAtt : public engine::Component {
public:
    engine::Ref<engine::GameObject> myPlant;  // the ChomperPro

    static void describe(engine::TypeBuilder<ChomperProAtt>& t);
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
