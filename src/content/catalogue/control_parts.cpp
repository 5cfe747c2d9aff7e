#include "content/catalogue/families.h"

namespace vorlis {

void AddControlParts(CatalogueBuilder&) {}

}  // namespace vorlis
