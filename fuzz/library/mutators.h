#pragma once

#include <string>
#include <string_view>

#include "engine/math/random.h"

namespace vorlis {

// Each turns the text of a record into that of a similar one, which changing bytes would hardly ever do. They need a
// running engine, and throw `RecordError` for a text that is no such record.
std::string MutateBuild(std::string_view json, Random& random);
std::string MutateMap(std::string_view json, Random& random);
std::string MutateOldBuild(std::string_view json, Random& random);

}  // namespace vorlis
