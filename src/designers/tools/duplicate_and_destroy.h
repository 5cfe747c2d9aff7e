#pragma once

#include <memory>
#include <span>

#include "engine/scene/component.h"

namespace vorlis {

class BackUpController;
class LayerChangeController;
class SelectDetailController;
class SpawnDetailEditorController;
struct DetailData;

/// Makes copies of parts, which end up selected in place of whatever was.
class DuplicateDetailsController : public Component {
public:
    SelectDetailController* selectDetailController = nullptr;
    SpawnDetailEditorController* spawnDetailEditorController = nullptr;
    BackUpController* backUpController = nullptr;

    /// Of the selected parts.
    void DuplicateDetails() const;
    void DuplicateDetails(std::span<const std::unique_ptr<DetailData>> records) const;
};

/// Deletes the selected parts.
class DestroyDetailsController : public Component {
public:
    LayerChangeController* layerChangeController = nullptr;
    SelectDetailController* selectDetailController = nullptr;
    SpawnDetailEditorController* spawnDetailEditorController = nullptr;
    BackUpController* backUpController = nullptr;

    void DestroySelectDetails() const;
};

}  // namespace vorlis
