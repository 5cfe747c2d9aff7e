#pragma once

#include "engine/scene/behaviour.h"

namespace vorlis {

class ResourceLoader;
class TouchOnUI;

/// Starts and runs the services that the behaviours on trial ask for. Those behaviours run themselves.
class DiagnosticSceneDriver : public Behaviour {
private:
    void OnCreate() override;
    void OnFrame() override;

    Injected<ResourceLoader> resourceLoader{*this};
    Injected<TouchOnUI> touchOnUI{*this};
};

}  // namespace vorlis
