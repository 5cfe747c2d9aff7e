#pragma once

#include "core/records/record.h"
#include "engine/math/random.h"

namespace vorlis {

/// Gives a few kinds of field, wherever in the record they occur, extreme values. A field that every part has is no
/// likelier to be chosen than one that a single node has.
void ScrambleFields(RecordSlot& record, Random& random);

}  // namespace vorlis
