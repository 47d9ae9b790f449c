// The pea root line: PeaRoot (one socket) → "PeaRoot" + "1", TwoPeaRoot (two sockets) → "PeaRoot2",
// ThreePeaRoot (three sockets). The heads take the hits: each hit goes to the first filled socket in
// the root's damage order, and only a root without heads there loses hit points; the gardening
// zombie's cut takes the same head. Dying by DeathReason::Inherit ("inherit"), a root writes its heads' kinds into the
// shared hand-over list; its successor re-creates them free on its first frame and empties the list.
//   PeaRoot: socket 0.   TwoPeaRoot: 1, then 0.   ThreePeaRoot: 0, then 3, then 2.
//   PeaRoot's head → TwoPeaRoot socket 1; TwoPeaRoot sockets 1 and 0 → ThreePeaRoot sockets 0 and 2.
#pragma once

#include <initializer_list>
#include <string>

#include "lawn/plant.h"

namespace game {

class PeaRoot : public Plant {
public:
    int beAttacked(const Hit& hit) override;
    std::string beCut() override;
    void die(DeathReason reason) override;

private:
    engine::Ref<engine::GameObject> head;  // the head that took the last hit or cut
};

class TwoPeaRoot : public Plant {
public:
    void start() override;
    int beAttacked(const Hit& hit) override;
    std::string beCut() override;
    void die(DeathReason reason) override;

private:
    engine::Ref<engine::GameObject> head;
};

class ThreePeaRoot : public Plant {
public:
    void start() override;
    int beAttacked(const Hit& hit) override;
    std::string beCut() override;

private:
    engine::Ref<engine::GameObject> head;
};

}  // namespace game
