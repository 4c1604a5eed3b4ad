#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class Entity;

/// The run's table of living entities, which Refs index.
class Slots {
public:
    Slots();
    ~Slots();

    static Entity* lookUp(std::uint32_t index, std::uint32_t generation) {
        const Slot& slot = current_->slots_[index];
        return slot.generation == generation ? slot.entity : nullptr;
    }

private:
    friend class Entity;
    struct Slot {
        Entity* entity = nullptr;
        std::uint32_t generation = 0;
    };

    static inline Slots* current_ = nullptr;
    std::vector<Slot> slots_{1};  ///< Slot 0 stays empty: it is what an unset Ref points at.
    std::vector<std::uint32_t> free_;
};

/// What a Ref can point at: a scene object or a component.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    /// Says which one this is in a fault's report.
    virtual std::string label() const = 0;

private:
    friend class AnyRef;
    std::uint32_t index_;
    std::uint32_t generation_;
};

/// A Ref without its type.
class AnyRef {
public:
    AnyRef() = default;
    AnyRef(const Entity* entity) : index_(entity ? entity->index_ : 0), generation_(entity ? entity->generation_ : 0) {}

    Entity* entity() const { return Slots::lookUp(index_, generation_); }
    explicit operator bool() const { return entity() != nullptr; }
    /// Empty Refs are equal, whatever they once pointed at.
    friend bool operator==(const AnyRef& a, const AnyRef& b) { return a.entity() == b.entity(); }

private:
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

[[noreturn]] void emptyRefFault(const std::type_info& type);

/// How game code holds on to a scene object or a component. It reads as empty once its target is removed, and
/// using an empty one is a Fault. A plain `T&` is good until the end of the frame, so never across a wait.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : AnyRef(target) {}
    Ref(T& target) : AnyRef(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : AnyRef(other) {}

    T* orNull() const { return static_cast<T*>(entity()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = orNull();
        if (!target) emptyRefFault(typeid(T));
        return *target;
    }
};

}  // namespace engine
