/*
 * Turns a part definition into a catalogue entry with its names, a template for the designer, one
 * for the world, and the icon and figures of a trial build. Body, Panel and Map share AddEntry and
 * then set the family. A definition runs once here and again for each object that a template
 * fills, so it must be repeatable.
 */
#include "content/catalogue/catalogue_builder.h"

#include "engine/scene/scene.h"
#include "nodes/graph/node.h"

namespace vorlis {
namespace {

ObjectTemplate TemplateOf(const DetailInfo& entry, const PartDefinition& define, PartKind kind, PartForm form) {
    // Name and definition are captured by value, since the entry may move when the next one is
    // added.
    return [name = entry.nameDetailGame, define, kind, form](Object& object) {
        PartBuilder part(object, kind, form);
        define(part);
        part.Finish();
        if (Node* node = object.Get<Node>()) node->nodeName = name;
    };
}

/// Makes the part once, and throws it away before any of its callbacks has run, to learn its icon and its figures.
void Survey(DetailInfo& entry, const PartDefinition& define, PartKind kind) {
    Scene scratch("Catalogue");
    scratch.Assemble([&] {
        PartBuilder part(scratch.AddObject(entry.nameDetailSave), kind, PartForm::World);
        define(part);
        entry.icone = part.GetIcon();
        entry.characteristicsItem = part.Characteristics();
        scratch.Unload();
    });
}

template <class Entry>
Entry& AddEntry(Catalogue& catalogue, AssetFolder<Entry> folder, const std::string& name, PartKind kind,
                const PartDefinition& define) {
    Entry& entry = catalogue.Add(folder);
    // The names come first: TemplateOf copies the game name, and Survey names its trial object by
    // the save name.
    entry.nameDetailSave = name;
    entry.nameDetailGame = "Part_" + name;
    entry.description = entry.nameDetailGame + "_About";
    entry.detailTemplateEditor = TemplateOf(entry, define, kind, PartForm::Designer);
    entry.detailTemplateGame = TemplateOf(entry, define, kind, PartForm::World);
    Survey(entry, define, kind);
    return entry;
}

}  // namespace

DetailInfoWorld& CatalogueBuilder::Body(const std::string& name, TypeDetail family, const PartDefinition& define) {
    DetailInfoWorld& entry = AddEntry(entries, asset_folders::bodyParts, name, PartKind::Body, define);
    entry.typeDetail = family;
    return entry;
}

DetailInfoUi& CatalogueBuilder::Panel(const std::string& name, TypeUiDetail family, const PartDefinition& define) {
    DetailInfoUi& entry = AddEntry(entries, asset_folders::panelParts, name, PartKind::Panel, define);
    entry.typeUiDetail = family;
    return entry;
}

DetailInfoMap& CatalogueBuilder::Map(const std::string& name, TypeMapDetail family, const PartDefinition& define) {
    DetailInfoMap& entry = AddEntry(entries, asset_folders::mapParts, name, PartKind::Map, define);
    entry.typeMapDetail = family;
    return entry;
}

}  // namespace vorlis
