#pragma once

#include <array>

#include "core/node_types.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace vorlis {

/// The constants that several layers of the game agree on.
struct GameStaticSettings {
    static constexpr float TimeQuickSelect = 0.15f;  ///< seconds; the longest press that is still a tap
    static constexpr Color SelectColor{143 / 255.0f, 183 / 255.0f, 1, 1};

    static constexpr Vector2 StandardScreenSize{7.68f, 4.32f};           ///< of a control panel, in world units
    static constexpr float CameraDimensionAt1SizeOfCustomCanvas = 4.3f;  ///< the zoom at which a panel has scale 1

    static constexpr float WingLiftForceMultiplier = 500;
    static constexpr float WingDebugLineConvertor = 750;
    static constexpr float AirResistanceConvertor = 100;
    static constexpr float ResistanceMultiplierInWater = 10;
    static constexpr float FlapLiftForceMultiplier = 3;
    static constexpr float FlapAirResistanceMultiplier = 5;
    static constexpr float MaxAngleFlap = 45;  ///< degrees
    static constexpr float EleronForceMultiplier = 350;
    static constexpr float MaxAngleEleron = 45;  ///< degrees
    static constexpr float EleronDebugLineConvertor = 2.5f;
    static constexpr float EleronNormallMassAircraft = 1500;  ///< the mass at which an aileron's force is unscaled
    static constexpr float EngineForceMultyply = 5;
    static constexpr float FlipTime = 2;               ///< seconds
    static constexpr float PowerReductionFactor = 10;  ///< divides whatever power exceeds a part's maximum
    static constexpr float WheelRevolutionsKwMultiplier = 10;

    /// Output port types that may feed more than one input.
    static constexpr std::array multyConnect{TypeNode::Value, TypeNode::Fuel,    TypeNode::Cooling,
                                             TypeNode::Oil,   TypeNode::Battery, TypeNode::FuelWire};
    /// Kinds of node that may not be wired to their own kind.
    static constexpr std::array banNodeConnect{TypeNode::FuelWireConnector, TypeNode::Reducer};
    static constexpr std::array smartConnectPairsItems{MultyConnectPairsItem{TypeNode::Engine, TypeNode::Generator},
                                                       MultyConnectPairsItem{TypeNode::Engine, TypeNode::Whell}};
    static constexpr std::array banConnectPairsItems{BanConnectPairsItems{TypeNode::Starter, TypeNode::Generator}};
};

}  // namespace vorlis
