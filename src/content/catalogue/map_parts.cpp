#include "content/catalogue/families.h"

namespace vorlis {

void AddMapParts(CatalogueBuilder&) {}

}  // namespace vorlis
