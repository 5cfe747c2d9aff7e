#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace vorlis {

class SpawnDetailEditorController;
class Text;

/// Shows what the parts of a window weigh together.
class TotalMassController : public Behaviour {
public:
    const SpawnDetailEditorController* spawnDetailEditorController = nullptr;
    Text* massText = nullptr;
    std::string lableKey;  ///< localisation key of the label
    std::string pointKey;  ///< localisation key of the unit

    void UpdateTotalBuildMass() const;

private:
    void OnFirstFrame() override;
    void UpdateTranslateLable();

    std::string translateLable;
    std::string translatePoint;
};

}  // namespace vorlis
