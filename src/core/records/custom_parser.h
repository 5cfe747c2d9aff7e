#pragma once

#include "engine/math/vector.h"

namespace vorlis {

class InputField;

/// Reads what the player typed.
struct CustomParser {
    /// The number in the field, or `defaultValue` when its text is not one.
    static float ParseInputField(const InputField& inputField, float defaultValue);
};

/// Limits both components of a vector.
struct CustomClamp {
    [[nodiscard]] static Vector2 ClampVector2(Vector2 v, float min, float max) { return glm::clamp(v, min, max); }
    static void ClampVector2(Vector2* v, float min, float max) { *v = ClampVector2(*v, min, max); }
};

}  // namespace vorlis
