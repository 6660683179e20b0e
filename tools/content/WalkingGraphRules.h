#pragma once
#include <string>

namespace content {

/// The walking graph of every location scene under `assetsRoot`/Locations: each neighbour names a
/// node, links run both ways, the graph is one piece of 100 to 300 nodes, every building entrance
/// and spawn point has a node by it, and the manager's post and the service buildings' queue
/// spots are there. Each fault names the file and the node.
void CheckWalkingGraphs(const std::string& assetsRoot);

}  // namespace content
