/*
 * Derives whether a component runs from its own flags and its object's activity, and calls the
 * callbacks when that result changes.
 */
#include "engine/scene/component.h"

#include "engine/platform/log.h"
#include "engine/scene/scene.h"

namespace vorlis {

Transform& Component::GetTransform() const {
    return object->GetTransform();
}

Scene& Component::GetScene() const {
    return object->GetScene();
}

void Component::SetEnabled(bool enable) {
    enabled = enable;
    UpdateRunning();
}

void Component::Destroy() {
    GetScene().doomedComponents.emplace_back(this);
}

void Component::Create() {
    if (created) return;
    created = true;
    Guarded([this] { OnCreate(); });
    UpdateRunning();
}

void Component::UpdateRunning() {
    const bool run = created && !ended && enabled && object->IsActiveInScene();
    if (run == running) return;
    // Set before the callback, so a nested call from OnEnable or OnDisable compares against the
    // new state.
    running = run;
    Schedule(run);
    Guarded([this, run] { run ? OnEnable() : OnDisable(); });
}

void Component::End() {
    if (ended) return;
    // With this set, UpdateRunning can only switch off, so OnDisable comes before OnDestroy.
    ended = true;
    UpdateRunning();
    if (created) Guarded([this] { OnDestroy(); });
}

}  // namespace vorlis
