/*
 * Keeps one copied colour in state that the pickers share through `RunState`, so `Past` does
 * nothing until a `Copy` has run.
 */
#include "core/widgets/color_picker_copy_past.h"

#include <optional>

#include "engine/ui/color_picker.h"

namespace vorlis {
namespace {

struct CopiedColor {
    std::optional<Color> copyPickerColor;
};

}  // namespace

void ColorPickerCopyPast::Copy() const {
    RunState<CopiedColor>().copyPickerColor = colorPicker->GetColor();
}

void ColorPickerCopyPast::Past() const {
    if (const std::optional<Color> color = RunState<CopiedColor>().copyPickerColor) colorPicker->SetColor(*color);
}

}  // namespace vorlis
