/*
 * Hands out and retires the slots behind weak handles, and ties each Object's slot to its
 * lifetime.
 */
#include "core/object.h"

namespace engine {

Handle HandleTable::add(Object& o) {
    uint32_t index;
    if (!freeList_.empty()) {
        index = freeList_.back();
        freeList_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].object = &o;
    return {index, slots_[index].generation};
}

void HandleTable::remove(Handle h) {
    if (h.index == 0 || h.index >= slots_.size() || slots_[h.index].generation != h.generation) return;
    Slot& s = slots_[h.index];
    s.object = nullptr;
    // A handle {5, 1} stops matching once slot 5 moves to generation 2; wrapping skips 0, which
    // lookup() reads as empty.
    if (++s.generation == 0) s.generation = 1;
    freeList_.push_back(h.index);
}

void Object::bindHandle(HandleTable& table) {
    if (table_) return;
    table_ = &table;
    table.retain();
    handle_ = table.add(*this);
    serial_ = table.nextSerial_++;
}

Object::~Object() {
    if (!table_) return;
    // Comes before release(), which may delete the table.
    table_->remove(handle_);
    table_->release();
}

}  // namespace engine
