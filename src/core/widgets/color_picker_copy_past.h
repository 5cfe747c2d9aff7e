#pragma once

#include "engine/scene/component.h"

namespace vorlis {

class ColorPicker;

/// Carries a colour from one picker to any other, in whatever scene.
class ColorPickerCopyPast : public Component {
public:
    ColorPicker* colorPicker = nullptr;

    void Copy() const;
    void Past() const;
};

}  // namespace vorlis
