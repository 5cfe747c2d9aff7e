#include "content/catalogue/families.h"

namespace vorlis {

void AddNodeBlocks(CatalogueBuilder&) {}

}  // namespace vorlis
