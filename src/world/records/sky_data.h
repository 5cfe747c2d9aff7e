#pragma once

#include "core/records/value_records.h"

namespace vorlis {

/// The sky and the light of one map. It starts as a clear day, which is what a map without a sky gets.
struct SkyData {
    float upPosition = 0.2f;    ///< how far the upper colour reaches
    float downPosition = 0.2f;  ///< how far the lower colour reaches
    ColorSerializable upColor = Color::Hex(0x3f86d6);
    ColorSerializable foneColor = Color::Hex(0x8cc3ef);  ///< between the two
    ColorSerializable downColor = Color::Hex(0xd6ecf7);
    ColorSerializable lightColor;

    void Fields(FieldVisitor& visit) {
        visit("upPosition", upPosition);
        visit("downPosition", downPosition);
        visit("upColor", upColor);
        visit("foneColor", foneColor);
        visit("downColor", downColor);
        visit("lightColor", lightColor);
    }
};

}  // namespace vorlis
