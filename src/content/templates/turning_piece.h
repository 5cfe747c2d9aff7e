#pragma once

#include <string_view>

#include "engine/math/vector.h"

namespace vorlis {

class Animator;
class PartBuilder;

/// Adds a piece that turns clockwise. The animator's speed, 0 at first, is its turns a second.
Animator& AddTurningPiece(PartBuilder& part, std::string_view picture, Vector2 at);

}  // namespace vorlis
