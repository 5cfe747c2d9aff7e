#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/math/random.h"
#include "library/fuzz_rig.h"

namespace vorlis {

/// One way in which outside text reaches the game.
struct FuzzTarget {
    /// Small, since much of an input's time would otherwise go on filling pixels.
    static constexpr Vector2Int screenSize{320, 180};

    std::string_view name;  ///< also that of its folder in fuzz/corpus
    void (*play)(FuzzRig& game, std::string_view input) = nullptr;
    /// For an input that is a record; see mutators.h.
    std::string (*mutate)(std::string_view input, Random& random) = nullptr;

    /// Gives the game one input; a fault is thrown. One game serves for any number of inputs.
    void Run(FuzzRig& game, std::string_view input) const;
};

std::span<const FuzzTarget> FuzzTargets();

}  // namespace vorlis
