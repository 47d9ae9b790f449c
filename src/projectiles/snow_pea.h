// SnowPea: a pea that chills the zombie it hits, after the ordinary hit. Tagged "SnowPea" in its
// template so the torchwood plants can tell it from a plain pea.
#pragma once

#include "projectiles/straight_bullet.h"

namespace game {

class SnowPea : public StraightBullet {
public:
    void attack(Zombie& target) override;
};

}  // namespace game
