#pragma once

#include "engine/scene/ref.h"

namespace vorlis {

class Object;
class Scene;
class Transform;

/// A piece of an object, made with `Object::Add`. The constructor runs before it has an object; `OnCreate` is the
/// first place to look around.
class Component : public Referable {
public:
    Object& GetObject() const { return *object; }
    Transform& GetTransform() const;
    Scene& GetScene() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// Between `OnEnable` and `OnDisable`: created, enabled, and on an object that is active in the scene.
    bool IsRunning() const { return running; }

    /// Removes this component at the end of the frame.
    void Destroy();

protected:
    /// Once, when the object is complete, whether or not it is active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Everything that is destroyed along with this is still there.
    virtual void OnDestroy() {}

    /// The object, or one above it, got another parent.
    virtual void OnParentChanged() {}
    /// A child of the object came, went, changed places or was switched on or off.
    virtual void OnChildrenChanged() {}

private:
    friend class Behaviour;
    friend class Object;
    friend class Scene;

    void Create();
    void UpdateRunning();
    void End();
    /// Where a behaviour joins and leaves the frame's phases.
    virtual void Schedule([[maybe_unused]] bool run) {}

    Object* object = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool ended = false;
};

}  // namespace vorlis
