// The chomper head on a potato mine: it grows with the mine as every head grown in one does
// (MineHead: on a buried mine it waits `growingTime`, then the mine's arming sound plays and both
// animations start; its grow clip's `ready` enables its box). Ready, the first zombie of its row
// that touches the box launches it: "boomed" goes on, the box goes off, the tongue's box comes on,
// and the head leaves the mine for good — it no longer rides the root, the socket is free for a
// new head, and the head forgets the socket, so what it does later never reaches that socket or
// the head planted there since. Its launch clip carries it along the row.
// Chomper_Mine_tongue: the launched head's tongue. The first zombie or held armour it touches takes
// kFirstBite, every later one kBite, whatever the row; the "BulletDisappearLine" ends the head.
#pragma once

#include "core/component.h"
#include "core/object.h"
#include "plants/potato_mine.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class ChomperHead_Mine : public MineHead {
public:
    engine::Ref<engine::GameObject> tongue;  // the child with the Chomper_Mine_tongue, its box off

    static void describe(engine::TypeBuilder<ChomperHead_Mine>& t);

    void onTriggerEnter(engine::Collider& other) override;
    void audioPlay();

    bool launched() const { return launched_; }

private:
    void launch();

    bool launched_ = false;
};

class Chomper_Mine_tongue : public engine::Component {
public:
    static constexpr int kFirstBite = 1800;
    static constexpr int kBite = 100;

    int row = 0;  // written by the head, not read
    engine::Ref<engine::GameObject> mouse;  // the ChomperHead_Mine

    static void describe(engine::TypeBuilder<Chomper_Mine_tongue>& t);

    void onTriggerEnter(engine::Collider& other) override;

private:
    bool firstEnemy = true;
};

}  // namespace game
