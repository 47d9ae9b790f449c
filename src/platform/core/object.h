// Object: the common base of scene objects and components, and the id that weak handles hold.
// Every Object owns a slot in a process-wide handle table; the slot's generation changes when the
// Object dies, so a stale handle reads as empty instead of pointing at freed memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object
    constexpr bool operator==(const Handle&) const = default;
    constexpr bool operator<(const Handle& o) const {
        return index != o.index ? index < o.index : generation < o.generation;
    }
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle handle() const { return handle_; }
    // Creation order across the whole program; used wherever a deterministic tie-break is needed.
    uint64_t serial() const { return serial_; }

    static Object* lookup(Handle h);

private:
    Handle handle_;
    uint64_t serial_;
};

// A weak handle. Reads as empty once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : handle_(p ? static_cast<const Object*>(p)->handle() : Handle{}) {}
    Ref(T& p) : Ref(&p) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) : Ref(o.get()) {}

    T* get() const { return static_cast<T*>(Object::lookup(handle_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    Handle handle() const { return handle_; }
    void reset() { handle_ = {}; }

private:
    Handle handle_;
};

}  // namespace engine
