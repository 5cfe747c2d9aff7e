/*
 * Runs a scene's life, from assembly through the frame's phases to unloading. Components made
 * during Assemble are collected and created once the outermost build is complete. RunPhase and
 * RunRoutines then call what is listed, and DestroyDoomed carries out the removals queued by
 * Destroy. Callbacks may add or doom things at many points, so lists are swapped out, walked by
 * index or walked again until nothing is left.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/running_routine.h"

namespace vorlis {

Scene::Scene(std::string name) : name(std::move(name)), root(new Object(*this, nullptr, "")) {}

Scene::~Scene() {
    Unload();
}

void Scene::Unload(Scene* next) {
    Guarded([this] { unloading.Emit(); });
    unloading.DisconnectAll();
    // Survivors have to leave before EndComponents, or they would get OnDestroy along with the
    // rest.
    if (next) HandOverSurvivors(*next);
    EndComponents(*root);
    routines.clear();
    // Every branch is expired before the first object is destroyed, so destructors find their Refs
    // across branches empty.
    for (const auto& object : root->children) object->ExpireAll();
    while (!root->children.empty()) root->children.pop_back();
}

void Scene::Assemble(const std::function<void()>& build) {
    ++assemblyDepth;
    try {
        build();
    } catch (...) {
        // Drops what the failed build left waiting, which the next assembly would otherwise
        // create.
        if (--assemblyDepth == 0) uncreated.clear();
        throw;
    }
    // A template used inside Build brings the depth from 2 to 1 and leaves creation to the outer
    // call.
    if (--assemblyDepth > 0) return;
    // The list is taken out first, since an OnCreate may start an assembly of its own that fills
    // it again.
    for (const Ref<Component>& component : std::exchange(uncreated, {})) {
        if (component) component->Create();
    }
}

void Scene::Build(const std::function<void(Scene&)>& build) {
    Assemble([&] {
        build(*this);
        // Still inside the assembly, so bindings are in place before the first OnCreate of what
        // was built.
        for (Installer* installer : root->GetAllInChildren<Installer>()) installer->InstallBindings();
    });
}

void Scene::RunPhase(Phase phase) {
    static constexpr std::array callbacks{&Behaviour::OnPhysicsStep, &Behaviour::OnFrame, &Behaviour::OnLateFrame};
    if (phase == Phase::PhysicsStep) {
        for (const Ref<Transform>& transform : movedInStep) {
            if (transform) transform->ForgetStep();
        }
        movedInStep.clear();
    }
    StartNewBehaviours();

    const auto index = static_cast<std::size_t>(phase);
    const std::vector<Behaviour*>& list = phases[index];
    // Those that join during the pass wait for the next one.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {  // NOLINT(*-loop-convert)
        if (Behaviour* behaviour = list[i]) Guarded([&] { (behaviour->*callbacks[index])(); });
    }
    // Empty entries go only after the pass, since erasing during it would shift behaviours past
    // the running index.
    CloseGaps(phase);
}

void Scene::RunRoutines() {
    // By index, since a routine may start others.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->Step();  // NOLINT(*-loop-convert)
    std::erase_if(routines, [](const auto& routine) { return !routine->IsLive(); });
}

// Works in rounds, because last callbacks may doom more. In each round all OnDestroy callbacks run
// before the first removal, so things that go together can still reach one another.
void Scene::DestroyDoomed() {
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        const auto objects = std::exchange(doomedObjects, {});
        const auto components = std::exchange(doomedComponents, {});
        for (const Ref<Component>& component : components) {
            if (component) component->End();
        }
        for (const Ref<Object>& object : objects) {
            if (object) EndComponents(*object);
        }

        for (const Ref<Component>& component : components) {
            if (component) Remove(*component);
        }
        for (const Ref<Object>& object : objects) {
            // If a parent and its child are both doomed and the parent goes first, the child's Ref
            // is empty by now.
            if (!object) continue;
            // Another's last callback may have put something new below it.
            EndComponents(*object);
            // Fetched early, since the Ref to the object is empty after ExpireAll and the parent
            // is told last, when the child is gone.
            Object& parent = *object->parent;
            std::unique_ptr<Object> taken = object->TakeFromParent();
            taken->ExpireAll();
            taken.reset();
            parent.TellChildrenChanged();
        }
    }
}

void Scene::CreateWhenComplete(Component& component) {
    if (assemblyDepth > 0) {
        uncreated.emplace_back(component);
    } else {
        component.Create();
    }
}

void Scene::StartNewBehaviours() {
    // Repeats for behaviours that arrive while others start, so they too are started before the
    // phase goes on.
    while (!starting.empty()) {
        for (const Ref<Behaviour>& behaviour : std::exchange(starting, {})) {
            if (behaviour) behaviour->Start();
        }
    }
}

void Scene::HandOverSurvivors(Scene& next) {
    // Collected first, since MoveTo takes objects out of the very list being walked.
    std::vector<Object*> survivors;
    for (const auto& object : root->children) {
        if (object->survivesSceneLoads && !object->doomed) survivors.push_back(object.get());
    }
    for (Object* survivor : survivors) survivor->MoveTo(next);
}

void Scene::CloseGaps(Phase phase) {
    const auto index = static_cast<std::size_t>(phase);
    std::vector<Behaviour*>& list = phases[index];
    if (std::erase(list, nullptr) == 0) return;
    // Stored positions follow the shift: in A, empty, B, the entry for B moves from 2 to 1.
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->listings[index].index = i;
}

void Scene::EndComponents(const Object& top) {
    // A last callback may add components, which then have to end too.
    for (bool endedAny = true; endedAny;) {
        endedAny = false;
        for (Component* component : top.GetAllInChildren<Component>()) {
            // If ending A adds B, the second pass ends B and the third finds nothing new and stops
            // the loop.
            endedAny |= !component->ended;
            component->End();
        }
    }
}

void Scene::Remove(Component& component) {
    component.Expire();
    auto& siblings = component.GetObject().components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Held until the function returns, so the destructor runs when the list no longer contains the
    // component.
    const std::unique_ptr<Component> taken = std::move(*place);
    siblings.erase(place);
}

}  // namespace vorlis
