/*
 * Keeps an on/off state and lets one exclusive toggle turn its siblings off. Clicks and both
 * setters go through Switch, which does nothing when the state is the same.
 */
#include "engine/ui/toggle.h"

#include <vector>

namespace vorlis {
namespace {

std::vector<Toggle*> Rivals(const Toggle& toggle) {
    std::vector<Toggle*> rivals;
    const Object* parent = toggle.GetObject().Parent();
    if (!toggle.exclusive || !parent) return rivals;
    for (const auto& sibling : parent->Children()) {
        auto* other = sibling->Get<Toggle>();
        if (other && other != &toggle && other->exclusive) rivals.push_back(other);
    }
    return rivals;
}

}  // namespace

void Toggle::SetLook(std::function<void(bool)> newLook) {
    look = std::move(newLook);
    look(on);
}

void Toggle::OnClick() {
    // An exclusive toggle that is on stays on, yet clicked is still raised.
    SetOn(exclusive || !on);
    clicked.Emit();
}

void Toggle::Switch(bool value, bool announce) {
    if (value == on) return;
    on = value;
    if (look) look(on);
    if (value) {
        // Switching off looks for no rivals, so this goes one level deep. Their changed comes
        // before this toggle's own.
        for (Toggle* rival : Rivals(*this)) rival->Switch(false, announce);
    }
    if (announce) changed.Emit(value);
}

}  // namespace vorlis
