/*
 * Keeps drawables in an unordered array, each storing its own index so that removal needs no
 * search, while tints are found by scanning for their owner.
 */
#include "render/draw_list.h"

#include <algorithm>

#include "engine.h"
#include "render/drawable.h"

namespace engine {

Drawable::~Drawable() = default;

void Drawable::onEnable() { engine().drawList().add(*this); }
void Drawable::onDisable() { engine().drawList().remove(*this); }

void DrawList::add(Drawable& d) {
    if (d.drawSlot_ >= 0) return;
    d.drawSlot_ = static_cast<int>(drawables_.size());
    drawables_.push_back(&d);
}

void DrawList::remove(Drawable& d) {
    if (d.drawSlot_ < 0) return;
    Drawable* last = drawables_.back();
    // Fills the gap with the last entry: removing slot 0 of three moves slot 2 into 0.
    drawables_[static_cast<size_t>(d.drawSlot_)] = last;
    last->drawSlot_ = d.drawSlot_;
    drawables_.pop_back();
    // Must come last: if d was the final entry, the lines above wrote its old slot back.
    d.drawSlot_ = -1;
}

void DrawList::addTint(const Component& owner, const TintSource& source) {
    // Leaves one entry per owner, so adding again replaces the source.
    removeTint(owner);
    tints_.push_back({&owner, &source});
}

void DrawList::removeTint(const Component& owner) {
    std::erase_if(tints_, [&](const Tint& t) { return t.owner == &owner; });
}

}  // namespace engine
