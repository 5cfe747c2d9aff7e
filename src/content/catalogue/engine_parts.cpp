#include "content/catalogue/families.h"

namespace vorlis {

void AddEngineParts(CatalogueBuilder&) {}

}  // namespace vorlis
