/*
 * Gives a link its identity, made of its two port addresses alone, and names its stored fields.
 */
#include "nodes/graph/connect_node_items_data.h"

namespace vorlis {

// Folds six numbers, output end first, as hash * 31 + field from 17; a first field of 2 gives 529.
// Unsigned arithmetic makes overflow wrap instead of being undefined. Links for which
// `JoinsSamePorts` holds get equal hashes, as both use the same addresses.
std::int32_t ConnectNodeItemsData::GetHash() const {
    constexpr std::uint32_t seed = 17;
    constexpr std::uint32_t factor = 31;
    std::uint32_t hash = seed;
    for (const PortAddress& end : {OutputAddress(), InputAddress()}) {
        for (const int field : {static_cast<int>(end.window), end.nodeOrder, end.portId}) {
            hash = hash * factor + static_cast<std::uint32_t>(field);
        }
    }
    return static_cast<std::int32_t>(hash);
}

bool ConnectNodeItemsData::JoinsSamePorts(const ConnectNodeItemsData& other) const {
    return OutputAddress() == other.OutputAddress() && InputAddress() == other.InputAddress();
}

// A new stored field needs a line here; the buttons and `refitDue` are left out on purpose.
void ConnectNodeItemsData::Fields(FieldVisitor& visit) {
    visit("outputTypeNode", outputTypeNode);
    visit("outputTypePort", outputTypePort);
    visit("outputTypeWindow", outputTypeWindow);
    visit("outputNodeOrder", outputNodeOrder);
    visit("outputPortId", outputPortId);
    visit("inputTypeNode", inputTypeNode);
    visit("inputTypePort", inputTypePort);
    visit("inputTypeWindow", inputTypeWindow);
    visit("inputNodeOrder", inputNodeOrder);
    visit("inputPortId", inputPortId);
}

}  // namespace vorlis
