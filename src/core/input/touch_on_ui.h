#pragma once

#include "core/storage/application_path.h"
#include "engine/scene/signal.h"

namespace vorlis {

/// Tells the world and the designers' tools which presses are meant for the interface.
class TouchOnUI {
public:
    /// A press has ended over the interface.
    Signal<> ActionUiUp;

    explicit TouchOnUI(TypePlatform platform) : platform(platform) {}

    /// Once a frame, straight after the console.
    void UpdateStatus();

    /// The pointer is down and over the interface in this frame.
    bool UIStatus() const { return wasTouchingUI; }

private:
    TypePlatform platform;
    bool wasTouchingUI = false;
};

}  // namespace vorlis
