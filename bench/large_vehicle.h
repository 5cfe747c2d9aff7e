#pragma once

#include <string>

namespace vorlis {

/// Low enough for all the scenery to be in view.
constexpr float cruisingHeight = 13;

/// Saves a freighter of `thousands` times 1,000 parts, and returns the save's name. Half its parts are plates, three in
/// ten have nodes and six in a hundred are on the panel, and each thousand has 400 links. It starts its own engines,
/// and once it has flying speed it holds `cruisingHeight`.
std::string SaveLargeVehicle(int thousands);

}  // namespace vorlis
