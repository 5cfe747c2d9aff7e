#include "content/catalogue/families.h"

namespace vorlis {

void AddSensorParts(CatalogueBuilder&) {}

}  // namespace vorlis
