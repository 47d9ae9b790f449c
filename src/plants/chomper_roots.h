// The chomper root line: ChomperRoot (one socket) → "ChomperRoot1" (two) → "ChomperRoot2" (three),
// each reached by pressing the chomper root card on the cell again. As on the pea roots, the heads
// take the hits and the gardener's cut in the root's order, and only a root without heads there
// loses hit points or is cut itself.
//   ChomperRoot: socket 0.   ChomperRoot1: 1, then 0.   ChomperRoot2: 1, then 3, then 0.
//   ChomperRoot's head → ChomperRoot1 socket 0; ChomperRoot1 sockets 0 and 1 → ChomperRoot2 sockets
//   0 and 3. A combined head is handed over as its kind and re-combined by its new socket; a purple
//   head comes back in its purple form, so an upgrade never loses a head the player paid for.
// ChomperRoot2 has no successor and hands nothing over; its template's heads entry 2 is one of the
// three sockets of the order, so planting by quarter never fills a socket no rule reads.
#pragma once

#include <string>

#include "lawn/plant.h"

namespace game {

class ChomperRoot : public Plant {
public:
    int beAttacked(const Hit& hit) override;
    std::string beCut() override;
    void die(DeathReason reason) override;

private:
    engine::Ref<engine::GameObject> head;  // the head that took the last hit or cut
};

class ChomperRoot1 : public Plant {
public:
    void start() override;
    int beAttacked(const Hit& hit) override;
    std::string beCut() override;
    void die(DeathReason reason) override;

private:
    engine::Ref<engine::GameObject> head;
};

class ChomperRoot2 : public Plant {
public:
    void start() override;
    int beAttacked(const Hit& hit) override;
    std::string beCut() override;

private:
    engine::Ref<engine::GameObject> head;
};

}  // namespace game
