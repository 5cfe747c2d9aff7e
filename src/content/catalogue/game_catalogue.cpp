/*
 * Fills one catalogue by sending a single builder through all the Add functions of `families.h`,
 * and hands out that same object for the whole run.
 */
#include "content/catalogue/game_catalogue.h"

#include "content/catalogue/families.h"
#include "engine/scene/container.h"

namespace vorlis {
namespace {

struct ShippedCatalogue : Catalogue {
    /// The lists show the parts in this order.
    ShippedCatalogue() {
        // The `Catalogue` base is complete before this body starts, so the builder can already
        // write into `*this`.
        CatalogueBuilder catalogue(*this);
        AddSkinParts(catalogue);
        AddWingParts(catalogue);
        AddEngineParts(catalogue);
        AddRotorParts(catalogue);
        AddWheelParts(catalogue);
        AddSupplyParts(catalogue);
        AddPowerParts(catalogue);
        AddSensorParts(catalogue);
        AddLogicParts(catalogue);
        AddDecorParts(catalogue);
        AddControlParts(catalogue);
        AddPanelParts(catalogue);
        AddMapParts(catalogue);
        AddPaintTextures(catalogue);
        AddNodeBlocks(catalogue);
        AddAmbience(catalogue);
    }
};

}  // namespace

const Catalogue& GameCatalogue() {
    return RunState<ShippedCatalogue>();
}

}  // namespace vorlis
