#pragma once

namespace vorlis {

/// The cell behind a port. A link makes an input share the upstream output's cell.
struct ValuePortNode {
    float value = 0;

    void SetValue(float newValue) { value = newValue; }
    float GetValue() const { return value; }
};

}  // namespace vorlis
