// Checked references to objects and components: an index into the engine's slot table and the
// generation the slot had when the reference was made. A destroyed object bumps its slot's
// generation, so old references see that it is gone instead of touching freed memory.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace lullwick {

class Engine;
class GameObject;
class Component;

struct SlotId {
    uint32_t index = UINT32_MAX;
    uint32_t generation = 0;
    friend constexpr bool operator==(SlotId, SlotId) = default;
    // One number for maps and ordered pairs; a reused slot gets a different one.
    constexpr uint64_t Key() const { return (uint64_t(index) << 32) | generation; }
    static constexpr SlotId FromKey(uint64_t key) {
        return {static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key)};
    }
};

template <class T>
class SlotTable {
  public:
    SlotId Add(T* item) {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<uint32_t>(slots_.size());
            slots_.push_back({});
        }
        Slot& s = slots_[index];
        s.item = item;
        s.lastName.clear();
        return {index, s.generation};
    }
    // The name is kept so that a stale reference can say what it pointed to.
    void Remove(SlotId id, std::string lastName) {
        if (Get(id) == nullptr) return;
        Slot& s = slots_[id.index];
        s.item = nullptr;
        ++s.generation;
        s.lastName = std::move(lastName);
        free_.push_back(id.index);
    }
    T* Get(SlotId id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.item : nullptr;
    }
    // Asks the memory for the item's first two cache lines early, when a pass over many will
    // soon need them; a hint only (a gone item prefetches nothing that matters), no check.
    void Prefetch(SlotId id) const {
        if (id.index >= slots_.size()) return;
        const char* p = reinterpret_cast<const char*>(slots_[id.index].item);
#if defined(__x86_64__) || defined(__i386__)
        // g++ 12 drops a __builtin_prefetch whose address is loaded like this one.
        asm volatile("prefetcht0 (%0)\n\tprefetcht0 64(%0)" : : "r"(p));
#else
        __builtin_prefetch(p);
        __builtin_prefetch(p + 64);
#endif
    }
    // What a stale reference pointed to, while its slot has not been reused.
    std::string LastName(SlotId id) const {
        if (id.index >= slots_.size()) return {};
        const Slot& s = slots_[id.index];
        return s.item == nullptr && s.generation == id.generation + 1 ? s.lastName : std::string{};
    }
    size_t Live() const { return slots_.size() - free_.size(); }

  private:
    struct Slot {
        T* item = nullptr;
        uint32_t generation = 1;
        std::string lastName;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

// A reference to a game object. Empty or stale references convert to false; using one through
// `->` or `*` throws MissingReference naming what is missing.
class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(Engine* engine, SlotId id) : engine_(engine), id_(id) {}

    GameObject* Get() const;
    GameObject& operator*() const { return Checked(); }
    GameObject* operator->() const { return &Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Empty() const { return engine_ == nullptr; }
    SlotId Id() const { return id_; }
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) {
        return a.engine_ == b.engine_ && a.id_ == b.id_;
    }

  private:
    GameObject& Checked() const;
    Engine* engine_ = nullptr;
    SlotId id_;
};

namespace detail {
Component* ResolveComponent(Engine* engine, SlotId id);
[[noreturn]] void ThrowMissingComponent(Engine* engine, SlotId id, const char* typeName);
}  // namespace detail

// A reference to a component of type T (a behaviour, a collider ...), checked like ObjectRef.
template <class T>
class ComponentRef {
  public:
    ComponentRef() = default;
    ComponentRef(Engine* engine, SlotId id) : engine_(engine), id_(id) {}

    T* Get() const { return static_cast<T*>(detail::ResolveComponent(engine_, id_)); }
    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    SlotId Id() const { return id_; }
    template <class U>
    operator ComponentRef<U>() const requires std::is_base_of_v<U, T> {
        return ComponentRef<U>(engine_, id_);
    }
    friend bool operator==(const ComponentRef& a, const ComponentRef& b) {
        return a.engine_ == b.engine_ && a.id_ == b.id_;
    }

  private:
    T& Checked() const {
        T* c = Get();
        if (c == nullptr) {
            if constexpr (requires { T::kTypeName; }) {
                detail::ThrowMissingComponent(engine_, id_, std::string(T::kTypeName).c_str());
            } else {
                detail::ThrowMissingComponent(engine_, id_, "component");
            }
        }
        return *c;
    }
    Engine* engine_ = nullptr;
    SlotId id_;
};

}  // namespace lullwick
