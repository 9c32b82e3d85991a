/*
 * Reads one of two binary layouts into the flat arrays of the graph and refuses data whose numbers
 * do not fit together. `LoadRoadGraph` picks the reader by data type, then checks the arrays
 * before it follows any link. The source of each link is not stored but derived from the nodes'
 * link ranges, and the border table comes last.
 */
#include "cartavel/routing/graph/road_graph.h"

#include "cartavel/mapdata/codec/bytes.h"
#include "cartavel/mapdata/codec/data_file.h"
#include "cartavel/routing/graph/border_table.h"

#include <algorithm>
#include <cmath>

namespace cartavel {
namespace {

constexpr int metricDataType = 3;

/// Fills the values from index `first` to `last`, each stored as a `Stored`.
template <class Stored, class Value>
void readArray(ByteReader& in, std::vector<Value>& values, qint64 first, qint64 last) {
    if (!in.expect(last - first + 1, sizeof(Stored)))
        return;
    // Index 0 exists even when reading starts at 1, and keeps its 0 or its earlier value.
    values.resize(last + 1);
    for (qint64 i = first; i <= last; ++i)
        values[i] = Value(sizeof(Stored) == 4 ? in.i32() : sizeof(Stored) == 2 ? in.i16() : in.u8());
}

bool readGraph(RoadGraph& graph, const QString& folder, int dataType) {
    const auto file = readTypedFile(folder, "dataw2.bin", dataType);
    if (!file)
        return false;
    ByteReader in(*file, sizeof(int32_t));
    graph.nodeCount = in.i32();
    graph.linkCount = in.i32();
    readArray<int32_t>(in, graph.linkTarget, 0, graph.linkCount);
    readArray<int32_t>(in, graph.linkLength, 0, graph.linkCount);
    readArray<int16_t>(in, graph.linkClass, 0, graph.linkCount);
    readArray<int32_t>(in, graph.linkRoad, 0, graph.linkCount);
    // One entry more than there are nodes, so that `linksOf` finds an end for the last one. With 1
    // and 4 as the entries of nodes 1 and 2, node 1 has links 1 to 3.
    readArray<int32_t>(in, graph.firstLink, 0, graph.nodeCount + 1LL);
    readArray<uint8_t>(in, graph.linkStaa, 0, graph.linkCount);
    // Counts that are too small leave bytes over.
    return in.ok() && in.atEnd();
}

/// The legacy graph knows no truck network, and has its links' roads in a second file, which may be missing.
bool readLegacyGraph(RoadGraph& graph, const QString& folder) {
    const auto file = readDataFile(folder, "dataw232");
    if (!file)
        return false;
    ByteReader in(*file);
    graph.nodeCount = in.i32();
    graph.linkCount = in.i32();
    readArray<int32_t>(in, graph.linkTarget, 0, graph.linkCount);
    readArray<int16_t>(in, graph.linkLength, 0, graph.linkCount);
    readArray<int16_t>(in, graph.linkClass, 0, graph.linkCount);
    readArray<int32_t>(in, graph.firstLink, 0, graph.nodeCount + 1LL);
    graph.linkStaa.resize(graph.linkTarget.size());
    graph.linkRoad.resize(graph.linkTarget.size());
    const auto roadFile = readDataFile(folder, "dataw8.32");
    // Without this file the roads stay 0, but one that is there and cannot be read fails the load.
    if (!roadFile)
        return in.ok();
    ByteReader roads(*roadFile);
    readArray<int32_t>(roads, graph.linkRoad, 1, graph.linkCount);
    return in.ok() && roads.ok();
}

bool isConsistent(const RoadGraph& graph) {
    // This must come first: a negative node count can leave `firstLink` without the index 1 that
    // is read next.
    if (graph.nodeCount < 0 || graph.nodeCount > RoadGraph::maxNodeCount || graph.linkCount < 0)
        return false;
    // Together these keep every range of `linksOf` within 1 to `linkCount`, so later loops may
    // index the link arrays unchecked.
    if (graph.firstLink[1] < 1 || graph.firstLink.back() > graph.linkCount + 1 ||
        !std::is_sorted(graph.firstLink.begin() + 1, graph.firstLink.end()))
        return false;
    return std::ranges::all_of(std::views::iota(1, graph.linkCount + 1), [&](int link) {
        return graph.linkTarget[link] >= 0 && graph.linkTarget[link] <= graph.nodeCount + 1 &&
               graph.linkLength[link] >= 0 && graph.linkLength[link] <= RoadGraph::longestLength;
    });
}

} // namespace

// Rounds up because `tenthsOf` cuts off: one tenth, about 160.9 metres, becomes 161 and returns as
// 1, where 160 would return as 0. The limit applies before the conversion to int, which a huge
// length would overflow.
int RoadGraph::lengthOf(int tenths) const {
    return metric ? int(std::min<double>(std::ceil(tenths / tenthsOfMilePerMetre), longestLength)) : tenths;
}

int RoadGraph::tenthsOf(int length) const {
    return metric ? int(length * tenthsOfMilePerMetre) : length;
}

std::optional<RoadGraph> LoadRoadGraph(const QString& folder, int dataType) {
    RoadGraph graph;
    graph.metric = dataType == metricDataType;
    const bool read = dataType == legacyDataType ? readLegacyGraph(graph, folder) : readGraph(graph, folder, dataType);
    if (!read || !isConsistent(graph))
        return std::nullopt;

    // A link outside all the nodes' ranges keeps source 0.
    graph.linkSource.resize(graph.linkTarget.size());
    for (int node = 1; node <= graph.nodeCount; ++node) {
        for (const int link : graph.linksOf(node))
            graph.linkSource[link] = node;
    }
    auto borderLinks = LoadBorderTable(graph, folder, dataType);
    if (!borderLinks)
        return std::nullopt;
    graph.borderLinks = std::move(*borderLinks);
    return graph;
}

} // namespace cartavel
