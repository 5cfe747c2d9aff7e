#pragma once

#include <array>
#include <bitset>
#include <string_view>

#include "engine/scene/object.h"

namespace vorlis {

/// The kinds of part that a selection filter tells apart.
enum class TypeDetailInSelect { Details, Interface, MapFone, Shape, Image };

constexpr auto EnumNames(TypeDetailInSelect /*type*/) {
    return std::to_array<std::string_view>({"Details", "Interface", "MapFone", "Shape", "Image"});
}

/// A switch for each kind of part. A selection that is given one picks nothing, whatever the switches say, so no
/// shipped window has it.
class SelectLayerBlockController : public Component {
public:
    ObjectTemplate rowTemplate;  ///< has a `Toggle`; its child 2 is the label
    Object* rowParent = nullptr;

    void Init() { states.set(); }
    void InitStart();
    bool GetCurrentBlockLayerForType(TypeDetailInSelect type) const {
        return states.test(static_cast<std::size_t>(type));
    }

private:
    std::bitset<EnumNames(TypeDetailInSelect{}).size()> states;
};

}  // namespace vorlis
