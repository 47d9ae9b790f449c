// ChomperHead: the chomper head on a chomper root, which swallows the zombie its sensor saw and
// chews it. Only the target its `Detection` sensor writes is here so far; the bites, the chewing
// and the head's other forms arrive with the chomper family.
#pragma once

#include "core/object.h"
#include "lawn/head.h"
#include "zombies/zombie.h"

namespace game {

class ChomperHead : public Head {
public:
    engine::Ref<Zombie> eatZombie;  // the zombie being bitten; written by the Detection sensor
};

}  // namespace game
