/*
 * Picks which socketed head acts for a root, and carries heads over to another root. Hits and cuts
 * both choose through shieldingSocket(), while a hand-over reduces each head to a short name that
 * takeOver() plants again.
 */
#include "plants/root_sockets.h"

#include "core/game_object.h"
#include "lawn/head.h"
#include "lawn/head_grid.h"

namespace game {

HeadGrid* shieldingSocket(const Plant& p, std::initializer_list<int> order) {
    for (int i : order)
        if (HeadGrid* s = p.filledSocket(i)) return s;
    return nullptr;
}

int routeHit(Plant& p, std::initializer_list<int> order, engine::Ref<engine::GameObject>& last, const Hit& hit) {
    HeadGrid* s = hit.kind == HitKind::Percent ? nullptr : shieldingSocket(p, order);
    // The qualified name bypasses virtual dispatch: a root whose beAttacked() override calls
    // routeHit() would otherwise recurse without end.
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
    // The name is copied before die() is called, since the head may not be readable afterwards.
    std::string name = last->name();
    s->head()->die(DeathReason::Silent);
    return name;
}

std::optional<std::string> handOverEntry(const Plant& p, int socket) {
    HeadGrid* s = p.filledSocket(socket);
    if (!s) return std::nullopt;
    const std::string& name = s->nowHead->name();
    // "PotatoHead_WallNut" becomes "PotatoHead"; a name without "_" is kept whole, because find()
    // then returns npos.
    return name.substr(0, name.find('_'));
}

void takeOver(Plant& p, const std::optional<std::string>& entry, int socket) {
    HeadGrid* s = p.socket(socket);
    if (!entry || !s) return;
    s->row = p.row;  // the purple path reads the socket's row, which its own first frame has not set yet
    if (entry->ends_with("1")) s->handOverPurple(entry->substr(0, entry->size() - 1));
    else s->plant(*entry, false, p.row);
}

void handOver(const Plant& p, HandOverList& list, std::initializer_list<int> order) {
    for (int i : order) list.push_back(handOverEntry(p, i));
}

}  // namespace game
