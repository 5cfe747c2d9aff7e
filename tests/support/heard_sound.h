#pragma once

#include <cmath>
#include <span>

namespace vorlis {

/// What a stretch of the mix sounded like.
struct HeardSound {
    float left = 0;  ///< root mean square, where 1 is full scale
    float right = 0;
    float frequency = 0;  ///< hertz, going by zero crossings: meaningful for a plain tone

    bool IsSilent() const { return left + right < 1e-4f; }

    /// From interleaved left and right samples.
    static HeardSound Measure(std::span<const float> mix, int sampleRate) {
        HeardSound sums;
        for (std::size_t i = 2; i + 1 < mix.size(); i += 2) {
            sums.left += mix[i] * mix[i];
            sums.right += mix[i + 1] * mix[i + 1];
            if (mix[i - 2] + mix[i - 1] < 0 && mix[i] + mix[i + 1] >= 0) ++sums.frequency;
        }
        const float count = static_cast<float>(mix.size()) / 2;
        return {std::sqrt(sums.left / count), std::sqrt(sums.right / count),
                sums.frequency * static_cast<float>(sampleRate) / count};
    }
};

}  // namespace vorlis
