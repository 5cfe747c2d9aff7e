#pragma once

namespace vorlis {

class Object;
class OldSpawnAndBuildNodes;
struct NodeInfo;

/// The blocks and colours of the earlier editor's node panels.
NodeInfo OldNodeInfo();

/// Builds that editor's node window, whose panels and controls are shown and hidden with `page`. The controllers go on
/// `systems`, which stays active.
OldSpawnAndBuildNodes& AddOldNodeWindow(Object& systems, Object& page);

}  // namespace vorlis
