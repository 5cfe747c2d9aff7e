#include "content/catalogue/families.h"

namespace vorlis {

void AddSupplyParts(CatalogueBuilder&) {}

}  // namespace vorlis
