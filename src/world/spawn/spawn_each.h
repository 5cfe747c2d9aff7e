#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

namespace vorlis {

struct DetailData;

/// Calls `spawn` for each part record of a body, a control panel or a map. A record that repeats an order, or for which
/// `spawn` throws, is left out with one console error from `caller`.
void SpawnEach(std::span<const std::unique_ptr<DetailData>> records, std::string_view saveName, std::string_view caller,
               const std::function<void(const DetailData&)>& spawn);

}  // namespace vorlis
