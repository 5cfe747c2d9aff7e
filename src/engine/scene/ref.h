#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace vorlis {

/// The base of everything a `Ref` can point at and of everything that can subscribe to a `Signal`.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() { Expire(); }

protected:
    /// Empties every `Ref` to this now, ahead of the destructors.
    void Expire();

private:
    template <class T>
    friend class Ref;

    static std::uint32_t* TakeSlot();

    /// A counter that outlives this and moves on when this ends; the slot is then reused.
    std::uint32_t* slot = TakeSlot();
};

/// A pointer that reads as empty once its target is destroyed. `T` may also be an interface of a `Referable`.
/// Reaching through an empty one throws, which ends the running callback and no more.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) {
        const Referable* referable = AsReferable(target);
        if (!referable || !referable->slot) return;
        pointer = target;
        slot = referable->slot;
        generation = *slot;
    }
    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return slot && *slot == generation ? pointer : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) throw std::logic_error("An empty reference was used");
        return *pointer;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    static const Referable* AsReferable(T* target) {
        if constexpr (std::is_base_of_v<Referable, T>) {
            return target;
        } else {
            return dynamic_cast<const Referable*>(target);
        }
    }

    T* pointer = nullptr;
    const std::uint32_t* slot = nullptr;
    std::uint32_t generation = 0;
};

}  // namespace vorlis
