#include "content/catalogue/families.h"

namespace vorlis {

void AddAmbience(CatalogueBuilder&) {}

}  // namespace vorlis
