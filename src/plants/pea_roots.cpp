#include "plants/pea_roots.h"

#include <vector>

#include "lawn/head.h"
#include "lawn/head_grid.h"

namespace game {

namespace {

// The first socket of `order` that holds a head, or null.
HeadGrid* shieldingSocket(const Plant& p, std::initializer_list<int> order) {
    for (int i : order)
        if (HeadGrid* s = p.filledSocket(i)) return s;
    return nullptr;
}

// A percent hit is the root's own; any other goes to the first head of `order`, else to the root.
int routeHit(Plant& p, std::initializer_list<int> order, engine::Ref<engine::GameObject>& last, const Hit& hit) {
    HeadGrid* s = hit.kind == HitKind::Percent ? nullptr : shieldingSocket(p, order);
    if (!s) return p.Plant::beAttacked(hit);
    last = s->nowHead;
    s->head()->beAttacked(hit);
    return p.bloodVolume;
}

std::string routeCut(Plant& p, std::initializer_list<int> order, engine::Ref<engine::GameObject>& last) {
    HeadGrid* s = shieldingSocket(p, order);
    if (!s) {
        p.die(DeathReason::Silent);
        return "";
    }
    last = s->nowHead;
    std::string name = last->name();
    s->head()->die(DeathReason::Silent);
    return name;
}

// The kind a head is handed over as: its name up to the first "_", or nothing for an empty socket.
std::optional<std::string> handOverEntry(const Plant& p, int socket) {
    HeadGrid* s = p.filledSocket(socket);
    if (!s) return std::nullopt;
    const std::string& name = s->nowHead->name();
    return name.substr(0, name.find('_'));
}

// Re-creates one handed-over head, free like every head handed over: a purple one (ending in "1")
// as the purple form of its card, the others by kind.
void takeOver(Plant& p, const std::optional<std::string>& entry, int socket) {
    HeadGrid* s = p.socket(socket);
    if (!entry || !s) return;
    s->row = p.row;  // the purple path reads the socket's row, which its own first frame has not set yet
    if (entry->ends_with("1")) s->handOverPurple(entry->substr(0, entry->size() - 1));
    else s->plant(*entry, false, p.row);
}

}  // namespace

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
