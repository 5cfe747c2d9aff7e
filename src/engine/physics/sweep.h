#pragma once

#include <utility>

namespace vorlis {

/// Erases the entries of `map` that were not marked `inUse` since the last sweep, showing each to `farewell` first.
template <class Map, class Farewell>
void Sweep(Map& map, const Farewell& farewell) {
    for (auto entry = map.begin(); entry != map.end();) {
        if (std::exchange(entry->second.inUse, false)) {
            ++entry;
        } else {
            farewell(*entry);
            entry = map.erase(entry);
        }
    }
}

template <class Map>
void Sweep(Map& map) {
    Sweep(map, [](const auto&) {});
}

}  // namespace vorlis
