/*
 * Builds a labelled toggle row for each kind of part, and writes every later change of a toggle
 * into `states`.
 */
#include "designers/window/select_layer_block_controller.h"

#include "core/localization/localization_manager.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace vorlis {

void SelectLayerBlockController::InitStart() {
    for (std::size_t index = 0; index < states.size(); ++index) {
        // The names stand in enum order, so the same index serves as the kind's bit in `states`.
        const std::string_view name = EnumNames(TypeDetailInSelect{})[index];
        const Object& row = rowParent->AddChild(std::string(name), rowTemplate);
        row.Child(2).Require<Text>().SetText(Localize(name));
        auto& toggle = row.Require<Toggle>();
        toggle.SetOnSilently(states[index]);
        toggle.changed.Connect(*this, [this, index](bool on) { states[index] = on; });
    }
}

}  // namespace vorlis
