/*
 * Formats a picked port as one line of text for messages, leaving out the node's kind and the
 * button.
 */
#include "nodes/graph/connect_node_item.h"

#include <fmt/format.h>

namespace vorlis {

std::string ConnectNodeItem::GetDataString() const {
    return fmt::format(
        "ConnectNodeItem: typeWindow:{0} typePort:{1} typePortNodeDirection:{2} nodeOrder:{3} portId:{4}",
        EnumName(typeWindow), EnumName(typePort), EnumName(typePortNodeDirection), nodeOrder, portId);
}

}  // namespace vorlis
