#pragma once

#include "engine/scene/object.h"

namespace vorlis {

/// Sits on a port button and shows that the port is picked.
class PortMark : public Component {
public:
    Object* halo = nullptr;

    void Show(bool picked) const { halo->SetActive(picked); }
};

}  // namespace vorlis
