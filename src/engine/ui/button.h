#pragma once

#include "engine/ui/widget.h"

namespace vorlis {

/// A widget that reports being pressed, let go and clicked.
class Button : public Widget {
public:
    Signal<> pressed;
    Signal<> released;
    Signal<> clicked;

    /// Does what a click does.
    void Click() { clicked.Emit(); }

private:
    void OnPress(const Pointer&) override { pressed.Emit(); }
    void OnRelease() override { released.Emit(); }
    void OnClick() override { Click(); }
};

}  // namespace vorlis
