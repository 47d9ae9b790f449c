/*
 * Routes hits and cuts to the heads in socket order, and passes heads to the next root through the
 * list behind ips. The dying root fills that list before Plant::die, and the successor takes
 * entries by position, so the two orders must agree.
 */
#include "plants/chomper_roots.h"

#include "core/game_object.h"
#include "plants/root_sockets.h"

namespace game {

int ChomperRoot::beAttacked(const Hit& hit) { return routeHit(*this, {0}, head, hit); }

std::string ChomperRoot::beCut() { return routeCut(*this, {0}, head); }

void ChomperRoot::die(DeathReason reason) {
    // A root already on its way out stops here, so its heads are not listed twice.
    if (gameObject().destroyRequested()) return;
    if (reason == DeathReason::Inherit) handOver(*this, *ips, {0});
    Plant::die(reason);
}

void ChomperRoot1::start() {
    Plant::start();
    // The list is emptied before heads are re-created, so no later root finds these entries.
    HandOverList taken = std::move(*ips);
    ips->clear();
    if (!taken.empty()) takeOver(*this, taken[0], 0);
}

int ChomperRoot1::beAttacked(const Hit& hit) { return routeHit(*this, {1, 0}, head, hit); }

std::string ChomperRoot1::beCut() { return routeCut(*this, {1, 0}, head); }

void ChomperRoot1::die(DeathReason reason) {
    if (gameObject().destroyRequested()) return;
    if (reason == DeathReason::Inherit) handOver(*this, *ips, {0, 1});
    Plant::die(reason);
}

void ChomperRoot2::start() {
    Plant::start();
    HandOverList taken = std::move(*ips);
    ips->clear();
    // Entry 0 is the old socket 0 and entry 1 the old socket 1, which moves to socket 3.
    if (taken.size() > 0) takeOver(*this, taken[0], 0);
    if (taken.size() > 1) takeOver(*this, taken[1], 3);
}

int ChomperRoot2::beAttacked(const Hit& hit) { return routeHit(*this, {1, 3, 0}, head, hit); }

std::string ChomperRoot2::beCut() { return routeCut(*this, {1, 3, 0}, head); }

}  // namespace game
