#include "plants/pea_head.h"

#include "core/registry.h"
#include "lawn/head_grid.h"
#include "physics/collider.h"

namespace game {

namespace {
constexpr float kRowShift = 1.1f;
}

void aimSensor(const Head& head, engine::BoxCollider* sensor) {
    HeadGrid* grid = head.myGrid.get();
    if (!sensor || !grid || grid->state == Deviation::Normal) return;
    float dy = grid->state == Deviation::Left ? kRowShift : -kRowShift;
    sensor->setOffset(sensor->offset + engine::Vec2{0, dy});
}

void PeaHead::describe(engine::TypeBuilder<PeaHead>& t) {
    t.field("pea", &PeaHead::pea).field("shoot", &PeaHead::shoot).field("Detecion", &PeaHead::Detecion).method("fireEvent", &PeaHead::fireEvent);
}

void PeaHead::start() {
    Head::start();
    aimSensor(*this, Detecion.get());
}

void PeaHead::fireEvent() {}

}  // namespace game
