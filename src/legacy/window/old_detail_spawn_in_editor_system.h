#pragma once

#include "engine/scene/behaviour.h"
#include "legacy/catalogue/old_types.h"

namespace vorlis {

class Dropdown;

/// A window's palette: the filter of part families over a list of items.
class OldDetailSpawnInEditorSystem : public Behaviour {
public:
    OldTypeDetailAbsolute typeDetailAbsolute = OldTypeDetailAbsolute::WorldDetail;
    Object* perentSpawnItem = nullptr;  ///< holds the items
    Dropdown* dropdownFilter = nullptr;

    void RemoveList() const;

private:
    void OnFirstFrame() override;
};

/// An item of the palette. This editor's palette only shows the parts: it spawns none.
class OldItemDetailActive : public Component {
public:
    std::string nameDetail;

    void SpawnObj() {}
};

}  // namespace vorlis
