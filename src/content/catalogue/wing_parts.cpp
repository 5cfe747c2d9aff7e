#include "content/catalogue/families.h"

namespace vorlis {

void AddWingParts(CatalogueBuilder&) {}

}  // namespace vorlis
