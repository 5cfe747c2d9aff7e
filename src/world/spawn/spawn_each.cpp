/*
 * Runs a callback over part records in turn, so that a record which fails costs only itself and
 * the loop goes on.
 */
#include "world/spawn/spawn_each.h"

#include <stdexcept>
#include <unordered_set>

#include <fmt/core.h>

#include "core/console/console_log.h"
#include "parts/base/detail_data.h"

namespace vorlis {

void SpawnEach(std::span<const std::unique_ptr<DetailData>> records, std::string_view saveName, std::string_view caller,
               const std::function<void(const DetailData&)>& spawn) {
    std::unordered_set<int> takenOrders;
    for (const auto& record : records) {
        try {
            if (takenOrders.contains(record->OrderDetail)) throw std::invalid_argument("Another part has its order");
            spawn(*record);
            // An order counts as taken only once spawn has returned. Of two records with order 4,
            // the second is refused if the first succeeded, but is still tried if the first threw.
            takenOrders.insert(record->OrderDetail);
        } catch (const std::exception& error) {
            ConsoleLog::WriteLogError(fmt::format("Part [cyan:{} {}] of [cyan:{}] was left out: {}", record->NameDetail,
                                                  record->OrderDetail, saveName, error.what()),
                                      caller);
        }
    }
}

}  // namespace vorlis
