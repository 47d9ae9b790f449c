/*
 * Enters the zombie component classes in the registry by name, giving the parent class as a second
 * type where there is one to declare. Parents are added ahead of the classes derived from them, an
 * order to keep when adding a kind.
 */
#include "core/registry.h"
#include "zombies/boomdie.h"
#include "zombies/cone_zombie.h"
#include "zombies/flash_effect.h"
#include "zombies/held_armour.h"
#include "zombies/ice_block_zombie.h"
#include "zombies/imp.h"
#include "zombies/normal_zombie.h"
#include "zombies/paper_zombie.h"
#include "zombies/pole_zombie.h"
#include "zombies/register.h"
#include "zombies/shield1.h"
#include "zombies/shield2.h"
#include "zombies/worn_armour.h"
#include "zombies/zombie.h"

namespace game {

void registerZombies(engine::Registry& r) {
    r.add<Zombie>("Zombie");
    r.add<Shield1>("Shield1");
    // The two kinds of staged worn armour: one class, their pictures and sound set by the templates.
    r.add<StagedArmour, Shield1>("Cone");
    // Shares its class with "Cone", so the name, not the C++ type, tells the two apart.
    r.add<StagedArmour, Shield1>("Bucket");
    r.add<Shield2>("Shield2");
    r.add<Door, Shield2>("Door");
    r.add<Paper, Shield2>("Paper");
    r.add<ZombieScissor, Shield2>("ZombieScissor");
    r.add<NormalZombie, Zombie>("NormalZombie");
    // Names the direct parent, NormalZombie, rather than Zombie further up.
    r.add<FlagZombie, NormalZombie>("FlagZombie");
    r.add<HornZombie, NormalZombie>("HornZombie");
    r.add<ConeZombie, Zombie>("ConeZombie");
    r.add<PaperZombie, Zombie>("PaperZombie");
    r.add<PoleZombie, Zombie>("PoleZombie");
    // Derives straight from engine::Component, so no parent is given.
    r.add<poleDet>("poleDet");
    r.add<IceBlockZombie, Zombie>("IceBlockZombie");
    r.add<Imp, Zombie>("Imp");
    r.add<Boomdie>("Boomdie");
    r.add<FlashEffect>("FlashEffect");
}

}  // namespace game
