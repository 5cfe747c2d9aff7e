#pragma once

#include <iterator>
#include <string>

#include "engine/math/random.h"

namespace vorlis {

inline bool OneIn(int times, Random& random) {
    return random.Range(0, times) == 0;
}

/// One item of a list that is not empty.
template <class List>
auto& AnyOf(List& list, Random& random) {
    return list[random.Range(0, static_cast<int>(std::size(list)))];
}

// What a player might put into a file or a field to see what happens: half the time something plausible.
float ExtremeFloat(Random& random);
int ExtremeInt(Random& random);
std::string ExtremeText(Random& random);

}  // namespace vorlis
