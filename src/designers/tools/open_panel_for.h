#pragma once

#include "engine/scene/object.h"

namespace vorlis {

/// Shows a panel while there is a part for it to edit, and hides it otherwise. Gives the part only in the frame in
/// which the panel opens, which is when a panel loads its values.
template <class Part>
Part* OpenPanelFor(Part* part, Object& panel) {
    const bool opens = part && !panel.IsActive();
    panel.SetActive(part != nullptr);
    return opens ? part : nullptr;
}

}  // namespace vorlis
