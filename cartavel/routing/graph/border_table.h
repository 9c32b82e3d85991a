#pragma once

#include "cartavel/routing/graph/road_graph.h"

namespace cartavel {

/// The graph's links that cross a national border. They come from the folder's border file, else from the
/// built-in rows; a row counts only where the graph's links lead to the very nodes that it names.
/// Nothing when the file is cut short.
std::optional<std::vector<int32_t>> LoadBorderTable(const RoadGraph& graph, const QString& folder, int dataType);

} // namespace cartavel
