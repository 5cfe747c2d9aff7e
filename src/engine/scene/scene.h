#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/container.h"
#include "engine/scene/object.h"
#include "engine/scene/signal.h"

namespace vorlis {

class Behaviour;
class RunningRoutine;

/// The parts of a frame in which behaviours are called.
enum class Phase { PhysicsStep, Frame, LateFrame };
inline constexpr std::size_t phaseCount = 3;

/// A tree of objects with the services they share and the engine systems they take part in.
class Scene {
public:
    /// The scene is about to end, by a scene change or by quitting; everything in it is still whole.
    Signal<> unloading;

    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name; }

    /// Holds the objects at the top of the scene. It has no components and is nobody's `Parent`.
    Object& Root() const { return *root; }
    Object& AddObject(std::string objectName) const { return root->AddChild(std::move(objectName)); }
    Object& AddObject(std::string objectName, const ObjectTemplate& objectTemplate) const {
        return root->AddChild(std::move(objectName), objectTemplate);
    }

    /// What the scene's installers have bound.
    Container& Services() { return services; }

    /// The scene's one `T` (its physics, say), made from the scene when first asked for. It outlives the objects.
    template <class T>
    T& System() {
        return systems.GetOrNew<T>(*this);
    }

    /// Runs `build`, holding back the callbacks of the components it adds until it has returned.
    void Assemble(const std::function<void()>& build);

    /// Fills the scene: runs `build`, then the installers it added, and only then the components' callbacks.
    void Build(const std::function<void(Scene&)>& build);

    // The engine's loop calls these.
    void StartNewBehaviours();
    void RunPhase(Phase phase);
    void RunRoutines();
    void DestroyDoomed();
    /// Destroys every object now, but for those that survive into the `next` scene if there is one.
    void Unload(Scene* next = nullptr);

private:
    friend class Behaviour;
    friend class Component;
    friend class Object;
    friend class Transform;

    void CreateWhenComplete(Component& component);
    void HandOverSurvivors(Scene& next);
    void CloseGaps(Phase phase);
    static void EndComponents(const Object& top);
    static void Remove(Component& component);

    std::string name;
    Container systems;
    Container services;
    std::unique_ptr<Object> root;

    int assemblyDepth = 0;
    std::vector<Ref<Component>> uncreated;
    std::vector<Ref<Behaviour>> starting;
    /// A behaviour that leaves a phase leaves a gap, which is closed after the next pass.
    std::array<std::vector<Behaviour*>, phaseCount> phases;
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    std::vector<Ref<Transform>> movedInStep;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace vorlis
