// The one-shot sensors: the chomper head's, which picks the zombie to bite while the head is
// ready, and the potato mine's, which crushes what steps on it and sets the mine off. Neither cares
// when a contact ends.
#pragma once

#include "core/component.h"
#include "core/object.h"

namespace engine {
class AudioSource;
class BoxCollider;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// Sets the chomper head's "ChomperState" to 1 and its `eatZombie` to the first zombie of its row
// that touches the sensor while the head is ready ("ChomperState" 0).
class Detection : public engine::Component {
public:
    engine::Ref<engine::GameObject> myPlant;  // the chomper head

    static void describe(engine::TypeBuilder<Detection>& t);
    void onTriggerEnter(engine::Collider& other) override;
};

// The potato mine's trigger: the first zombie of the root's row that touches it is crushed, the
// root's "boomed" goes on and the trigger switches itself off. Zombies whose contacts began in the
// same step still arrive after that and are crushed too.
class PotatoDetection : public engine::Component {
public:
    engine::Ref<engine::BoxCollider> myCollider;  // its own box when the template names none
    engine::Ref<engine::GameObject> myPlant;      // the root

    static void describe(engine::TypeBuilder<PotatoDetection>& t);
    void awake() override;
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::AudioSource> audioSource;  // its own sound player
};

}  // namespace game
