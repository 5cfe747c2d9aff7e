#pragma once

#include "content/catalogue/catalogue_builder.h"

namespace vorlis {

// Each of these lives in the file of its name, beside the definitions of its parts.

void AddSkinParts(CatalogueBuilder& catalogue);
void AddWingParts(CatalogueBuilder& catalogue);
void AddEngineParts(CatalogueBuilder& catalogue);
void AddRotorParts(CatalogueBuilder& catalogue);
void AddWheelParts(CatalogueBuilder& catalogue);
void AddSupplyParts(CatalogueBuilder& catalogue);
void AddPowerParts(CatalogueBuilder& catalogue);
void AddSensorParts(CatalogueBuilder& catalogue);
void AddLogicParts(CatalogueBuilder& catalogue);
void AddDecorParts(CatalogueBuilder& catalogue);
void AddControlParts(CatalogueBuilder& catalogue);
void AddPanelParts(CatalogueBuilder& catalogue);
void AddMapParts(CatalogueBuilder& catalogue);
void AddPaintTextures(CatalogueBuilder& catalogue);
void AddNodeBlocks(CatalogueBuilder& catalogue);
void AddAmbience(CatalogueBuilder& catalogue);

}  // namespace vorlis
