#pragma once

namespace vorlis {

inline constexpr float secondsPerMinute = 60;

}  // namespace vorlis
