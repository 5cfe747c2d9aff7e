#include "content/catalogue/families.h"

namespace vorlis {

void AddLogicParts(CatalogueBuilder&) {}

}  // namespace vorlis
