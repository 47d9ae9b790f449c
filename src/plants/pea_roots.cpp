/*
 * Works as a chain of roots in which heads take hits and cuts first and outlive an upgrade through
 * the list behind ips. Entries carry their meaning by position, so each die() and the next root's
 * start() must change together.
 */
#include "plants/pea_roots.h"

#include "plants/root_sockets.h"

namespace game {

// Hits and cuts use the same socket order, so both reach the same head; keep the two lists equal.
int PeaRoot::beAttacked(const Hit& hit) { return routeHit(*this, {0}, head, hit); }

std::string PeaRoot::beCut() { return routeCut(*this, {0}, head); }

void PeaRoot::die(DeathReason reason) {
    if (gameObject().destroyRequested()) return;
    if (reason == DeathReason::Inherit) ips->push_back(handOverEntry(*this, 0));
    Plant::die(reason);
}

void TwoPeaRoot::start() {
    Plant::start();
    HandOverList taken = std::move(*ips);
    ips->clear();
    if (!taken.empty()) takeOver(*this, taken[0], 1);
}

int TwoPeaRoot::beAttacked(const Hit& hit) { return routeHit(*this, {1, 0}, head, hit); }

std::string TwoPeaRoot::beCut() { return routeCut(*this, {1, 0}, head); }

void TwoPeaRoot::die(DeathReason reason) {
    if (gameObject().destroyRequested()) return;
    if (reason == DeathReason::Inherit) {
        // Socket 1 is written first, so ThreePeaRoot reads it as taken[0] for its socket 0, and
        // the old socket 0 as taken[1] for its socket 2.
        ips->push_back(handOverEntry(*this, 1));
        ips->push_back(handOverEntry(*this, 0));
    }
    Plant::die(reason);
}

void ThreePeaRoot::start() {
    Plant::start();
    HandOverList taken = std::move(*ips);
    ips->clear();
    if (taken.size() > 0) takeOver(*this, taken[0], 0);
    if (taken.size() > 1) takeOver(*this, taken[1], 2);
}

int ThreePeaRoot::beAttacked(const Hit& hit) { return routeHit(*this, {0, 3, 2}, head, hit); }

std::string ThreePeaRoot::beCut() { return routeCut(*this, {0, 3, 2}, head); }

}  // namespace game
