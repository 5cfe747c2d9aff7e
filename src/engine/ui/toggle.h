#pragma once

#include <functional>

#include "engine/ui/widget.h"

namespace vorlis {

/// A widget that a click switches on and off.
class Toggle : public Widget {
public:
    Signal<bool> changed;
    /// By the player, after `changed`.
    Signal<> clicked;
    /// Of the exclusive toggles under one parent at most one is on, and a click does not switch it off: tabs.
    bool exclusive = false;

    bool IsOn() const { return on; }
    /// Raises `changed` if the state is new.
    void SetOn(bool value) { Switch(value, true); }
    void SetOnSilently(bool value) { Switch(value, false); }

    /// Gives what shows the state. It is called now and on every change, silent ones too.
    void SetLook(std::function<void(bool on)> newLook);

private:
    void OnClick() override;

    void Switch(bool value, bool announce);

    std::function<void(bool)> look;
    bool on = false;
};

}  // namespace vorlis
