// The heads of other kinds in their forms on a cherry-bomb root. Like the cherry-bomb head, each
// takes the root with it when it dies, whatever the reason, and goes off as it does; destroyed with
// its root (the shovel on the root) it does nothing.
//
// SFHead_CherryBombRoot: does nothing while it lives; its death flashes the sun light
// ("Prefabs/Effects/SunLight"), which stills the zombies of the three rows around it for 3 s.
//
// PotatoHead_CherryBombRoot: its death bursts into the potato explosion, 1.8 times as large and still
// crushing only its own row, and a ring of eight potato lumps from `potatoBullet`, flying from the
// head at the speeds of `numbers` (pairs of across and up, from straight ahead round anticlockwise),
// which hurt whatever they meet in any row.
#pragma once

#include <vector>

#include "core/asset_path.h"
#include "lawn/head.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class SFHead_CherryBombRoot : public Head {
public:
    static constexpr const char* kSunLight = "Prefabs/Effects/SunLight";

    void die(DeathReason reason) override;
};

class PotatoHead_CherryBombRoot : public Head {
public:
    static constexpr float kExplosionScale = 1.8f;
    static constexpr float kExplosionDrop = 0.1f;  // the explosion sits this far below the head

    engine::TemplatePath potatoBullet;
    std::vector<float> numbers;  // the ring's speeds, across and up by turns; filled on the first frame

    static void describe(engine::TypeBuilder<PotatoHead_CherryBombRoot>& t);

    void start() override;
    void die(DeathReason reason) override;
};

}  // namespace game
