#include "core/object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// The game runs on one thread; the table is not shared between threads.
struct HandleTable {
    std::vector<Slot> slots{Slot{}};  // index 0 is never handed out
    std::vector<uint32_t> freeList;
    uint64_t nextSerial = 1;
};

HandleTable& table() {
    static HandleTable t;
    return t;
}

}  // namespace

Object::Object() {
    auto& t = table();
    uint32_t index;
    if (!t.freeList.empty()) {
        index = t.freeList.back();
        t.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    t.slots[index].object = this;
    handle_ = {index, t.slots[index].generation};
    serial_ = t.nextSerial++;
}

Object::~Object() {
    auto& t = table();
    Slot& s = t.slots[handle_.index];
    s.object = nullptr;
    if (++s.generation == 0) s.generation = 1;
    t.freeList.push_back(handle_.index);
}

Object* Object::lookup(Handle h) {
    auto& t = table();
    if (h.generation == 0 || h.index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[h.index];
    return s.generation == h.generation ? s.object : nullptr;
}

}  // namespace engine
