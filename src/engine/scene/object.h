#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace vorlis {

/// Fills an empty object with components and children. None of their callbacks runs until it has returned.
using ObjectTemplate = std::function<void(Object&)>;

/// A named place in a scene's tree that carries components. It belongs to its parent.
class Object : public Referable {
public:
    std::string name;
    std::string tag;
    /// An object at the top of its scene moves on to the next one with all below it. It is deactivated on the way,
    /// which ends its routines, and of what stays behind it may keep only `Ref`s.
    bool survivesSceneLoads = false;

    ~Object() override;

    Scene& GetScene() const { return *scene; }
    Transform& GetTransform() const { return transform; }

    /// From 0 to 31; decides what the object's colliders touch and which queries see them.
    int Layer() const { return layer; }
    void SetLayer(int newLayer) { layer = newLayer; }

    /// The object's own flag, whatever those above it say.
    bool IsActive() const { return active; }
    /// It and all above it are active.
    bool IsActiveInScene() const { return activeInScene; }
    void SetActive(bool activate);

    /// Takes the object and all below it away at the end of the frame. Asking twice is harmless.
    void Destroy();
    /// Whether `Destroy` was called on this object.
    bool IsDoomed() const { return doomed; }

    /// None for an object at the top of its scene.
    Object* Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// Adding, moving or removing a child invalidates the span.
    std::span<const std::unique_ptr<Object>> Children() const { return children; }
    /// Throws when there is no such child.
    Object& Child(std::size_t index) const { return *children.at(index); }
    /// The first object of that name below this one, depth first.
    Object* Find(std::string_view wanted) const;
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Object& ancestor) const;

    Object& AddChild(std::string childName);
    /// A child made from a template, complete before any of its callbacks runs.
    Object& AddChild(std::string childName, const ObjectTemplate& objectTemplate);

    enum class Keep { WorldPose, LocalPose };
    /// Moves the object to the end of another's children; with none, to the top of the scene.
    void SetParent(Object* newParent, Keep keep = Keep::WorldPose);
    /// Moves the object among its siblings; an index past the end makes it the last.
    void SetSiblingIndex(std::size_t index);

    /// Inside a template or a scene's builder the new component's callbacks wait until the whole is complete.
    /// Anywhere else `OnCreate` and `OnEnable` have run by the time this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// In the order they were added.
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// The first component that is a `T`, which may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// As `Get`, for a component that must be there; throws when it is not.
    template <class T>
    T& Require() const {
        T* match = Get<T>();
        if (!match) ThrowMissing(typeid(T));
        return *match;
    }

    template <class T>
    T& GetOrAdd() {
        T* match = Get<T>();
        return match ? *match : Add<T>();
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }

    /// The nearest `T` on this object or above it.
    template <class T>
    T* GetInParents() const {
        for (const Object* object = this; object; object = object->parent) {
            if (T* match = object->Get<T>()) return match;
        }
        return nullptr;
    }

    /// The first `T` on this object or below it, depth first, active or not.
    template <class T>
    T* GetInChildren() const {
        if (T* match = Get<T>()) return match;
        for (const auto& child : children) {
            if (T* match = child->template GetInChildren<T>()) return match;
        }
        return nullptr;
    }

    /// Every `T` on this object and below it, depth first, active or not.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> matches;
        Visit([&](const Object& object) { object.Collect(matches); });
        return matches;
    }

    /// Calls `visitor` with this object and all below it, depth first. It must leave the tree's shape alone.
    template <class Visitor>
    void Visit(const Visitor& visitor) const {
        visitor(*this);
        for (const auto& child : children) child->Visit(visitor);
    }

private:
    friend class RunningRoutine;
    friend class Scene;

    Object(Scene& scene, Object* parent, std::string name);

    template <class T>
    void Collect(std::vector<T*>& matches) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
    }

    void Attach(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    std::unique_ptr<Object> TakeFromParent();
    /// Brings `activeInScene` up to date from here down, and lists the components that this concerns.
    void SpreadActivity(std::vector<Component*>& concerned);
    void UpdateActivity();
    void TellChildrenChanged();
    /// Empties every `Ref` to what is here and below.
    void ExpireAll();
    /// Leaves a scene that is about to end, for the top of the next.
    void MoveTo(Scene& next);
    void SetScene(Scene& next);

    Scene* scene;
    Object* parent;
    mutable Transform transform{*this};
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<Object>> children;
    int layer = 0;
    unsigned deactivations = 0;
    bool active = true;
    bool activeInScene = true;
    bool doomed = false;
};

}  // namespace vorlis
