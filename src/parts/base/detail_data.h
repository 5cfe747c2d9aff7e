#pragma once

#include <string>

#include "core/records/value_records.h"

namespace vorlis {

/// The stored record of one part, and the base of every other. A record is a snapshot: nothing that is done to the part
/// afterwards changes it.
struct DetailData : RecordClass<DetailData> {
    std::string NameDetail;  ///< the name of the catalogue entry
    int OrderDetail = 0;
    int Version = 0;
    Vector3Serializable Position;        ///< local; z is the draw depth
    Vector3Serializable Rotation;        ///< in the world, degrees within [0, 360)
    Vector3Serializable Scale{1, 1, 1};  ///< local; x is negative for a mirrored part

    void Fields(FieldVisitor& visit) override {
        visit("NameDetail", NameDetail);
        visit("OrderDetail", OrderDetail);
        visit("Version", Version);
        visit("Position", Position);
        visit("Rotation", Rotation);
        visit("Scale", Scale);
    }
};

}  // namespace vorlis
