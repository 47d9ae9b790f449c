/*
 * Enters the plant component classes in the engine's registry, each under a text name equal to its
 * class name. Where a second template argument is given, it is the class the component builds on.
 * Plant and Head are used here but not added here, so they must already be registered when this
 * runs. Bases that are themselves plant classes are added before the classes that name them, an
 * order to keep when inserting lines.
 */
#include "core/registry.h"
#include "lawn/head.h"
#include "lawn/plant.h"
#include "plants/cherry_bomb.h"
#include "plants/cherry_root_heads.h"
#include "plants/chomper_head.h"
#include "plants/chomper_mine.h"
#include "plants/chomper_nut.h"
#include "plants/chomper_pro.h"
#include "plants/chomper_roots.h"
#include "plants/pea_head.h"
#include "plants/pea_roots.h"
#include "plants/pea_shooters.h"
#include "plants/ph_pea_root.h"
#include "plants/poison_wood.h"
#include "plants/potato_mine.h"
#include "plants/present.h"
#include "plants/register.h"
#include "plants/sensor_blasts.h"
#include "plants/sensor_counters.h"
#include "plants/sensor_triggers.h"
#include "plants/snow_pea_head.h"
#include "plants/split_pea_head.h"
#include "plants/sunflower_head.h"
#include "plants/wall_nut.h"

namespace game {

void registerPlants(engine::Registry& r) {
    // The roots name Plant as their base. A new root needs the same second argument, so that the
    // registry knows it as a Plant too.
    r.add<PeaRoot, Plant>("PeaRoot");
    r.add<TwoPeaRoot, Plant>("TwoPeaRoot");
    r.add<ThreePeaRoot, Plant>("ThreePeaRoot");
    r.add<ChomperRoot, Plant>("ChomperRoot");
    r.add<ChomperRoot1, Plant>("ChomperRoot1");
    r.add<ChomperRoot2, Plant>("ChomperRoot2");
    r.add<ChomperHead, Head>("ChomperHead");
    r.add<ChomperHead_WallNut, Head>("ChomperHead_WallNut");
    // No base is named for this class or the next two, although their names resemble the heads
    // above: the registry is told of no tie to Head.
    r.add<ChomperHead_WallNut_Mouse>("ChomperHead_WallNut_Mouse");
    r.add<ChomperHead_WallNut_MouseDet>("ChomperHead_WallNut_MouseDet");
    r.add<Chomper_Mine_tongue>("Chomper_Mine_tongue");
    r.add<ChomperPro, Plant>("ChomperPro");
    r.add<ChomperProDetection>("ChomperProDetection");
    r.add<ChomperProAtt>("ChomperProAtt");
    r.add<WallNut, Plant>("WallNut");
    r.add<WallNut1, Plant>("WallNut1");
    r.add<PotatoMine, Plant>("PotatoMine");
    r.add<WallNut_Cone, Head>("WallNut_Cone");
    r.add<WallNut_Bucket, Head>("WallNut_Bucket");
    // This has to stay ahead of the classes that name MineHead as their base: PotatoHead,
    // ChomperHead_Mine, SFHead_Mine and CBH_Mine.
    r.add<MineHead, Head>("MineHead");
    r.add<PotatoHead, MineHead>("PotatoHead");
    r.add<ChomperHead_Mine, MineHead>("ChomperHead_Mine");
    // Despite the shared prefix, this head and the next build on Head, not on PotatoHead, so they
    // have none of MineHead's growing and arming.
    r.add<PotatoHead_WallNut, Head>("PotatoHead_WallNut");
    r.add<PotatoHead_ChomperRoot, Head>("PotatoHead_ChomperRoot");
    r.add<SunFlowerHead, Head>("SunFlowerHead");
    r.add<SunFlowerHead_ChomperRoot, Head>("SunFlowerHead_ChomperRoot");
    r.add<SFHead_WallNut, Head>("SFHead_WallNut");
    r.add<SFHead_Mine, MineHead>("SFHead_Mine");
    r.add<CherryBoomRoot, Plant>("CherryBoomRoot");
    r.add<CherryBombHead, Head>("CherryBombHead");
    r.add<CBH_Mine, MineHead>("CBH_Mine");
    r.add<CBH_Mine_Det>("CBH_Mine_Det");
    r.add<CBH_WallNut, Head>("CBH_WallNut");
    r.add<SFHead_CherryBombRoot, Head>("SFHead_CherryBombRoot");
    r.add<PotatoHead_CherryBombRoot, Head>("PotatoHead_CherryBombRoot");
    r.add<Present, Plant>("Present");
    r.add<PresentHead, Head>("PresentHead");
    // This zone and the lobbed potato are plain components on objects of their own, created during
    // play, so they name neither Plant nor Head.
    r.add<potatoMineDetection>("potatoMineDetection");
    r.add<LobbedPotato>("LobbedPotato");
    // PeaHead comes before Chomper_PeaRoot, which names it as its base.
    r.add<PeaHead, Head>("PeaHead");
    r.add<Chomper_PeaRoot, PeaHead>("Chomper_PeaRoot");
    r.add<SplitPeaHead, Head>("SplitPeaHead");
    r.add<PH_PeaRoot, Head>("PH_PeaRoot");
    r.add<SnowPeaHead1, Head>("SnowPeaHead1");
    r.add<PeaPodShooter, Plant>("PeaPodShooter");
    r.add<SnowPeaShooter, Plant>("SnowPeaShooter");
    // From here to the end come helper components, sensors and effect zones among them, registered
    // without a base.
    r.add<DetectionZombie>("DetectionZombie");
    r.add<DetectZombieRegion>("DetectZombieRegion");
    r.add<HeadStrightDetection>("HeadStrightDetection");
    r.add<PH_ChomperRootDet>("PH_ChomperRootDet");
    r.add<SelfZombieNumDet>("SelfZombieNumDet");
    r.add<Detection>("Detection");
    r.add<PotatoDetection>("PotatoDetection");
    r.add<CherryDetection>("CherryDetection");
    r.add<SunDetection>("SunDetection");
    r.add<Toxic>("Toxic");
}

}  // namespace game
