#include "content/catalogue/families.h"

namespace vorlis {

void AddRotorParts(CatalogueBuilder&) {}

}  // namespace vorlis
