// Object: the common base of scene objects and components, and the id that weak handles hold.
// Handles are scoped to one engine: each engine owns a HandleTable, and an Object takes a slot in it
// when it joins that engine's scene (a GameObject when the scene creates it, a Component when it is
// attached). The slot's generation changes when the Object dies, so a stale handle reads as empty
// instead of pointing at freed memory. Two engines in one process share nothing: their ids,
// generations and serials are their own, and a table lives until its engine and the last Ref on it
// are gone, so a Ref kept past its engine reads as empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object
    constexpr bool operator==(const Handle&) const = default;
    constexpr bool operator<(const Handle& o) const {
        return index != o.index ? index < o.index : generation < o.generation;
    }
};

class Object;

// One engine's handle slots. The game runs on one thread; a table is not shared between threads.
class HandleTable {
public:
    // A new table, held once by the caller (release() it when done).
    static HandleTable* create() { return new HandleTable; }
    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;

    void retain() { ++holders_; }
    void release() {
        if (--holders_ == 0) delete this;
    }

    Handle add(Object& o);
    void remove(Handle h);
    Object* lookup(Handle h) const {
        if (h.generation == 0 || h.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[h.index];
        return s.generation == h.generation ? s.object : nullptr;
    }
    size_t liveCount() const { return slots_.size() - 1 - freeList_.size(); }
    // One more than the highest index handed out so far.
    size_t slotCount() const { return slots_.size(); }

private:
    HandleTable() = default;
    ~HandleTable() = default;
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_{Slot{}};  // index 0 is never handed out
    std::vector<uint32_t> freeList_;
    uint64_t nextSerial_ = 1;
    long holders_ = 1;
    friend class Object;
};

class Object {
public:
    Object() = default;
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Empty until the object joins a scene.
    Handle handle() const { return handle_; }
    HandleTable* handles() const { return table_; }
    // Creation order within its engine; used wherever a deterministic tie-break is needed.
    uint64_t serial() const { return serial_; }

    // Takes a slot in `table` (once; later calls do nothing).
    void bindHandle(HandleTable& table);

private:
    HandleTable* table_ = nullptr;
    Handle handle_;
    uint64_t serial_ = 0;
};

// A weak handle. Reads as empty once its target is destroyed (or before it has joined a scene).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (!p) return;
        const Object* o = static_cast<const Object*>(p);
        handle_ = o->handle();
        table_ = o->handles();
        if (table_) table_->retain();
    }
    Ref(T& p) : Ref(&p) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) : Ref(o.get()) {}
    Ref(const Ref& o) : table_(o.table_), handle_(o.handle_) {
        if (table_) table_->retain();
    }
    Ref(Ref&& o) noexcept : table_(std::exchange(o.table_, nullptr)), handle_(std::exchange(o.handle_, {})) {}
    Ref& operator=(Ref o) noexcept {
        std::swap(table_, o.table_);
        std::swap(handle_, o.handle_);
        return *this;
    }
    ~Ref() {
        if (table_) table_->release();
    }

    T* get() const { return table_ ? static_cast<T*>(table_->lookup(handle_)) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    Handle handle() const { return handle_; }
    void reset() { *this = Ref(); }

private:
    HandleTable* table_ = nullptr;
    Handle handle_;
};

}  // namespace engine
