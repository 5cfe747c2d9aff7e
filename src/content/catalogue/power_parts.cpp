#include "content/catalogue/families.h"

namespace vorlis {

void AddPowerParts(CatalogueBuilder&) {}

}  // namespace vorlis
