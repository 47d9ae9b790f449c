// Toxic: the poison cloud a poisonous puff releases when it bursts (a child of the puff, switched on
// by the burst). Every zombie that enters it takes `hurt` and is poisoned; held armour that enters
// it takes `hurt` only. No sound, no row test.
#pragma once

#include "core/component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class Toxic : public engine::Component {
public:
    int hurt = 20;

    static void describe(engine::TypeBuilder<Toxic>& t);

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
