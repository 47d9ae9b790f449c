// The socket rules the rooted lines share (pea roots, chomper roots): which head shields the root,
// what the gardener's cut takes, and how heads pass to an upgraded root.
// Guarantees: an order names socket indices; one beyond `heads` or empty is skipped. A percent hit
// always stays on the root. A handed-over entry naming no template creates nothing.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "core/object.h"
#include "lawn/damage.h"
#include "lawn/plant.h"

namespace game {

class HeadGrid;

// The first socket of `order` that holds a head, or null.
HeadGrid* shieldingSocket(const Plant& p, std::initializer_list<int> order);
// A percent hit is the root's own; any other goes to the first head of `order`, else to the root.
// Returns the root's hit points; `last` remembers the head that took it.
int routeHit(Plant& p, std::initializer_list<int> order, engine::Ref<engine::GameObject>& last, const Hit& hit);
// The first head of `order` dies silently and its full name is returned; with none, the root dies
// and "" is returned.
std::string routeCut(Plant& p, std::initializer_list<int> order, engine::Ref<engine::GameObject>& last);
// The kind a head is handed over as: its name up to the first "_", or nothing for an empty socket.
std::optional<std::string> handOverEntry(const Plant& p, int socket);
// Appends the hand-over entries of the sockets of `order`, in that order.
void handOver(const Plant& p, HandOverList& list, std::initializer_list<int> order);
// Re-creates one handed-over head in `socket`, free like every head handed over: a purple one
// (ending in "1") as the purple form of its card, the others by kind.
void takeOver(Plant& p, const std::optional<std::string>& entry, int socket);

}  // namespace game
