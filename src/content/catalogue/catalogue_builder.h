#pragma once

#include <functional>
#include <string>

#include "content/templates/part_builder.h"
#include "core/catalogue/catalogue.h"

namespace vorlis {

/// Says what a part is made of.
using PartDefinition = std::function<void(PartBuilder&)>;

/// Adds part entries to a catalogue. An entry's `name` is what saves know the part by, so it must never change; the
/// player reads the texts of the language keys "Part_NAME" and "Part_NAME_About".
class CatalogueBuilder {
public:
    Catalogue& entries;

    explicit CatalogueBuilder(Catalogue& catalogue) : entries(catalogue) {}

    /// The entry that is returned lasts until the next is added.
    DetailInfoWorld& Body(const std::string& name, TypeDetail family, const PartDefinition& define);
    DetailInfoUi& Panel(const std::string& name, TypeUiDetail family, const PartDefinition& define);
    DetailInfoMap& Map(const std::string& name, TypeMapDetail family, const PartDefinition& define);
};

}  // namespace vorlis
