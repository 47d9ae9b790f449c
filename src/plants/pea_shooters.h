// The pea family's single plants: root-less shooters that stand in a cell on their own, with no
// sockets. A row sensor (DetectionZombie) sets "Attack" while a zombie of their row is ahead; the
// attack clip calls fireEvent(), which sends a shot from just above and ahead of the plant's base
// along the row at the shot's own speed.
//   PeaPodShooter: the pea pod, which bursts into a spray of short peas.
//   SnowPeaShooter: the snow pea, which chills what it hits.
#pragma once

#include "core/asset_path.h"
#include "lawn/plant.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class PeaPodShooter : public Plant {
public:
    engine::TemplatePath pea;

    static void describe(engine::TypeBuilder<PeaPodShooter>& t);
    void fireEvent();
};

class SnowPeaShooter : public Plant {
public:
    engine::TemplatePath snowpea;

    static void describe(engine::TypeBuilder<SnowPeaShooter>& t);
    void fireEvent();
};

// Fires `shot` from the plant's muzzle point along its row and plays the plant's sound.
void fireAlongRow(Plant& plant, const engine::TemplatePath& shot);

}  // namespace game
