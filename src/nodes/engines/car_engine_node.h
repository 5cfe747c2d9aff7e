#pragma once

#include "nodes/engines/engine_node.h"

namespace vorlis {

/// A piston engine that barks and spits when the gas is opened.
class CarEngineNode : public EngineNode {
public:
    std::vector<SharedClip> audioClipsCarGas;
    EngineAnimBlock* animBlockGas = nullptr;  ///< on for the first half of a blip

private:
    void GasButton() override;
    Routine Blip();

    bool curWork = false;
};

}  // namespace vorlis
