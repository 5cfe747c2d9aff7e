/*
 * Blends a colour towards white or black by the highlight's size; opacity scales only alpha.
 */
#include "engine/ui/graphic.h"

#include "engine/math/scalar.h"

namespace vorlis {

Color Graphic::Shade(Color base, float opacity) const {
    const Color shaded = Lerp(base, highlight > 0 ? Color::White() : Color::Black(), std::abs(highlight));
    return shaded.WithAlpha(base.a * opacity);
}

}  // namespace vorlis
