#include "content/catalogue/families.h"

namespace vorlis {

void AddWheelParts(CatalogueBuilder&) {}

}  // namespace vorlis
