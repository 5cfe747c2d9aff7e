/*
 * Keeps the tree of objects and carries changes through it. Parents own their children, while the
 * parent and scene members are plain back pointers that a move has to update. SpreadActivity
 * refreshes the cached activity of a whole branch before UpdateActivity lets a component react to
 * it. New components go to the scene, which decides when they are created, and Destroy only queues
 * the object there.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/platform/log.h"
#include "engine/scene/scene.h"

namespace vorlis {

Object::Object(Scene& scene, Object* parent, std::string name)
    : name(std::move(name)), scene(&scene), parent(parent), activeInScene(!parent || parent->activeInScene) {}

Object::~Object() {
    // Last made, first destroyed: a piece may rely on what was there before it.
    while (!children.empty()) children.pop_back();
    while (!components.empty()) components.pop_back();
}

void Object::SetActive(bool activate) {
    if (activate == active) return;
    active = activate;
    UpdateActivity();
    if (parent) parent->TellChildrenChanged();
}

void Object::Destroy() {
    if (!std::exchange(doomed, true)) scene->doomedObjects.emplace_back(this);
}

// A match deep below the first child wins over a direct second child, since each child's branch is
// searched before its next sibling.
Object* Object::Find(std::string_view wanted) const {
    for (const auto& child : children) {
        if (child->name == wanted) return child.get();
        if (Object* found = child->Find(wanted)) return found;
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Object& Object::AddChild(std::string childName) {
    Object& child = *children.emplace_back(new Object(*scene, this, std::move(childName)));
    TellChildrenChanged();
    return child;
}

Object& Object::AddChild(std::string childName, const ObjectTemplate& objectTemplate) {
    Object& child = AddChild(std::move(childName));
    // The child is already in the tree and its parent has been told; only the callbacks of
    // components added by the template wait.
    scene->Assemble([&] { objectTemplate(child); });
    return child;
}

void Object::SetParent(Object* newParent, Keep keep) {
    if (!newParent) newParent = &scene->Root();
    if (newParent == parent) return;
    if (newParent->IsWithin(*this)) throw std::logic_error(fmt::format("'{}' cannot be put below itself", name));

    // Read while the old parent still applies, so that the pose can be restored under the new one.
    const Pose pose = transform.WorldPose();
    Object* oldParent = parent;
    newParent->children.push_back(TakeFromParent());
    // Only after TakeFromParent, which searches the children of the old parent.
    parent = newParent;
    if (keep == Keep::WorldPose) transform.KeepWorldPose(pose);
    transform.ForgetStep();
    transform.Invalidate();

    for (Component* component : GetAllInChildren<Component>()) {
        if (component->created) Guarded([component] { component->OnParentChanged(); });
    }
    // Activity follows only now, so OnParentChanged runs before an OnEnable or OnDisable that the
    // move causes.
    UpdateActivity();
    oldParent->TellChildrenChanged();
    newParent->TellChildrenChanged();
}

void Object::SetSiblingIndex(std::size_t index) {
    std::unique_ptr<Object> self = TakeFromParent();
    auto& siblings = parent->children;
    // The index counts the siblings without this object: in A, B, C, moving A to 1 gives B, A, C,
    // and moving it to 9 is cut to 2, the end.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
    parent->TellChildrenChanged();
}

void Object::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    scene->CreateWhenComplete(*components.emplace_back(std::move(component)));
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("'{}' has no {}", name, type.name()));
}

std::unique_ptr<Object> Object::TakeFromParent() {
    const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

void Object::SpreadActivity(std::vector<Component*>& concerned) {
    const bool nowActive = active && (!parent || parent->activeInScene);
    // A child's activity depends on its own flag and its parent's result, so an unchanged result
    // means that nothing below changes either.
    if (nowActive == activeInScene) return;
    activeInScene = nowActive;
    // Ends routines for good: one started at count 2 finds 3 after a switch off and on, even
    // within one frame.
    if (!nowActive) ++deactivations;
    Collect(concerned);
    for (const auto& child : children) child->SpreadActivity(concerned);
}

void Object::UpdateActivity() {
    std::vector<Component*> concerned;
    SpreadActivity(concerned);
    for (Component* component : concerned) component->UpdateRunning();
}

void Object::TellChildrenChanged() {
    // By index, since a callback may add components.
    for (std::size_t i = 0; i < components.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // The component has its own allocation, so this reference holds even if a callback makes
        // the vector grow.
        Component& component = *components[i];
        if (component.created && !component.ended) Guarded([&] { component.OnChildrenChanged(); });
    }
}

// Run on a whole branch before its destructors, so none of them reaches a half-destroyed neighbour
// through a Ref.
void Object::ExpireAll() {
    Expire();
    transform.Expire();
    for (const auto& component : components) component->Expire();
    for (const auto& child : children) child->ExpireAll();
}

void Object::MoveTo(Scene& next) {
    const bool wasActive = active;
    // Switched off while still in the old scene, so OnDisable and Schedule see that one; OnEnable
    // then runs with the next scene in place. An object that was already inactive passes through
    // without either.
    SetActive(false);
    next.Root().children.push_back(TakeFromParent());
    parent = &next.Root();
    SetScene(next);
    SetActive(wasActive);
}

void Object::SetScene(Scene& next) {
    scene = &next;
    transform.ForgetStep();
    for (const auto& child : children) child->SetScene(next);
}

}  // namespace vorlis
