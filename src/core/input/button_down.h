#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/widget.h"

namespace vorlis {

/// Reports the moment an interface element is pressed, beside whatever else the element does.
class ButtonDown : public Widget {
public:
    Signal<> ActionDown;

    ButtonDown() { highlights = false; }

private:
    void OnPress(const Pointer& /*pointer*/) override { ActionDown.Emit(); }
};

}  // namespace vorlis
