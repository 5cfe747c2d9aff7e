#pragma once

#include <array>
#include <cstddef>

#include "engine/scene/clock.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"

namespace vorlis {

/// A component that takes part in the frame. It is called in a phase only if it overrides that phase's callback.
class Behaviour : public Component {
public:
    /// Runs `routine` to its first wait at once, and on from there between `OnFrame` and `OnLateFrame`. It ends when
    /// the object is deactivated or destroyed, and does not start on an inactive one.
    RoutineHandle StartRoutine(Routine routine);

private:
    friend class Scene;

    static constexpr std::size_t unlisted = -1;

    // These are private because the defaults take the behaviour out of the phase: an override must not call them.
    /// Once, before the first of the callbacks below.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() { Skip(Phase::PhysicsStep); }
    virtual void OnFrame() { Skip(Phase::Frame); }
    virtual void OnLateFrame() { Skip(Phase::LateFrame); }

    void Schedule(bool run) final;
    void Start();
    void Skip(Phase phase);

    struct Listing {
        std::size_t index = unlisted;
        bool wanted = true;
    };
    std::array<Listing, phaseCount> listings;
    bool started = false;
};

/// Binds a scene's services. It runs when the scene is complete, before any other callback.
class Installer : public Component {
public:
    virtual void InstallBindings() = 0;

protected:
    Container& Services() const { return GetScene().Services(); }
};

/// A field that is filled from the services of its component's scene: `Injected<Camera> mainCamera{*this};`.
/// It can be used from `OnCreate` on.
template <class T>
class Injected {
public:
    explicit Injected(const Component& owner) : owner(owner) {}

    T& operator*() const {
        if (!sceneRoot) {
            instance = &owner.GetScene().Services().template Get<T>();
            sceneRoot = owner.GetScene().Root();
        }
        return *instance;
    }
    T* operator->() const { return &**this; }

private:
    const Component& owner;
    mutable T* instance = nullptr;
    mutable Ref<Object> sceneRoot;  ///< ends with the scene that `instance` belongs to, which the owner may survive
};

}  // namespace vorlis
