#include "cartavel/mapc/network/build_network.h"

#include "cartavel/mapc/network/links.h"
#include "cartavel/mapc/network/signed_directions.h"
#include "cartavel/mapc/shapes.h"
#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/tiles/tile_records.h"

#include <cmath>
#include <map>

namespace cartavel::mapc {

namespace {

NodeKey addNode(Network& network, MapPoint position) {
    network.nodes.push_back({.position = position});
    return NodeKey::national(int(network.nodes.size()));
}

/// Road k of the network is road k of the input. What rounding takes from one road of a highway it gives to the next,
/// so that the errors do not add up along it.
Network joined(const std::vector<SourceRoad>& roads) {
    Network network;
    std::map<MapPoint, NodeKey> nodes;
    const auto nodeAt = [&](MapPoint position) {
        NodeKey& node = nodes[position];
        return node.id != 0 ? node : node = addNode(network, position);
    };
    std::map<std::pair<int, QString>, double> tenthsOwed;
    for (const SourceRoad& road : roads) {
        double& owed = tenthsOwed[{road.jurisdiction, road.names.value(0)}];
        owed += road.miles * 10;
        const int tenths = int(std::floor(owed + 0.5));
        owed -= tenths;
        network.roads.push_back({{.Name = {road.names.value(0), road.names.value(1), road.names.value(2)},
                                  .StateNo = road.jurisdiction,
                                  .Length = tenths,
                                  .LoNode = nodeAt(road.shape.front()),
                                  .HiNode = nodeAt(road.shape.back()),
                                  .Type = road.routingClass,
                                  .IsSTAA = road.staa},
                                 road.shape});
    }
    return network;
}

/// For each node id, the lowest node id that it is joined to.
std::vector<int> piecesByNode(const Network& network) {
    const std::vector<Links> links = linksByNode(network);
    std::vector<int> pieces(links.size());
    for (int start = 1; start < std::ssize(links); ++start) {
        for (std::vector<int> waiting{start}; !waiting.empty();) {
            const int node = waiting.back();
            waiting.pop_back();
            if (pieces[node] != 0)
                continue;
            pieces[node] = start;
            for (const Link link : links[node])
                waiting.push_back(link.target);
        }
    }
    return pieces;
}

void reverse(Road& road) {
    std::swap(road.record.LoNode, road.record.HiNode);
    std::ranges::reverse(road.shape);
}

/// Puts a new node on the segment that begins at the road's point `segment`, `part` of the way along it. The road ends
/// there, and the rest of it becomes the network's last road. The two share the length.
void cut(Network& network, std::size_t index, std::size_t segment, double part) {
    Road& head = network.roads[index];
    Road tail = head;
    const double metres = polylineLength(head.shape);
    const MapPoint point = pointBetween(head.shape[segment], head.shape[segment + 1], part);
    head.shape.resize(segment + 1);
    head.shape.push_back(point);
    tail.shape.erase(tail.shape.begin(), tail.shape.begin() + qsizetype(segment));
    tail.shape.front() = point;

    head.record.HiNode = tail.record.LoNode = addNode(network, point);
    head.record.Length = metres > 0 ? int(std::lround(head.record.Length * polylineLength(head.shape) / metres)) : 0;
    tail.record.Length -= head.record.Length;
    network.roads.push_back(tail);
}

void cutRoadsOfTooManyPoints(Network& network) {
    for (std::size_t i = 0; i < network.roads.size(); ++i)
        if (network.roads[i].shape.size() > RoadShapeRecord::maxEncodedPoints)
            cut(network, i, RoadShapeRecord::maxEncodedPoints - 2, 0.5);
}

/// The router finds a road by its two nodes. A loop falls into two parallel roads, of which the second is cut again.
void cutLoopsAndParallels(Network& network) {
    std::set<std::pair<int, int>> taken;
    const auto take = [&](const RoadRecord& road) {
        return road.LoNode != road.HiNode && taken.insert(std::minmax(road.LoNode.id, road.HiNode.id)).second;
    };
    for (std::size_t i = 0; i < network.roads.size(); ++i)
        while (!take(network.roads[i].record))
            cut(network, i, (network.roads[i].shape.size() - 1) / 2, 0.5);
}

/// For each junction on a national border, a road of the side that keeps it: the side with more roads.
std::map<int, RoadRecord> junctionsOnNationalBorders(const Network& network) {
    const std::vector<Links> links = linksByNode(network);
    std::map<int, RoadRecord> keepers;
    for (int node = 1; node < std::ssize(links); ++node) {
        Links own = links[node];
        if (own.size() <= 2 || !isOnNationalBorder(network, own))
            continue;
        const auto foreign =
            std::ranges::stable_partition(own, [&](Link link) { return isInContiguousStates(roadOf(network, link)); });
        keepers[node] = roadOf(network, foreign.size() * 2 > own.size() ? own.back() : own.front());
    }
    return keepers;
}

/// A closed border node stops all traffic, also that which would stay on one side. So where a junction lies on the
/// border, the crossing moves a few metres down the other side's roads. No miles move with it.
void moveCrossingsOffJunctions(Network& network) {
    constexpr double metresMoved = 10;
    const std::map<int, RoadRecord> keepers = junctionsOnNationalBorders(network);
    for (std::size_t i = 0; i < network.roads.size(); ++i) {
        for (int end = 0; end < 2; ++end) {
            Road& road = network.roads[i];
            reverse(road);
            const auto keeper = keepers.find(road.record.LoNode.id);
            if (keeper == keepers.end() || isInContiguousStates(keeper->second) == isInContiguousStates(road.record))
                continue;
            cut(network, i, 0, metresMoved / std::max(distanceBetween(road.shape[0], road.shape[1]), 2 * metresMoved));
            RoadRecord& stub = network.roads[i].record;
            network.roads.back().record.Length += std::exchange(stub.Length, 0);
            stub.StateNo = keeper->second.StateNo;
            break;
        }
    }
}

} // namespace

std::vector<DroppedPiece> dropCutOffRoads(std::vector<SourceRoad>& roads) {
    const Network network = joined(roads);
    const std::vector<int> pieceOfNode = piecesByNode(network);
    const auto pieceOf = [&](std::size_t road) { return pieceOfNode[network.roads[road].record.LoNode.id]; };
    std::vector<int> roadCounts(pieceOfNode.size());
    for (std::size_t i = 0; i < roads.size(); ++i)
        ++roadCounts[pieceOf(i)];
    const auto mainland = std::ranges::max_element(roadCounts) - roadCounts.begin();

    std::vector<SourceRoad> kept;
    std::vector<DroppedPiece> dropped;
    std::map<int, std::size_t> indexOfPiece;
    for (std::size_t i = 0; i < roads.size(); ++i) {
        if (pieceOf(i) == mainland) {
            kept.push_back(std::move(roads[i]));
            continue;
        }
        if (indexOfPiece.emplace(pieceOf(i), dropped.size()).second)
            dropped.push_back({roads[i], roadCounts[pieceOf(i)]});
        dropped[indexOfPiece[pieceOf(i)]].milesByJurisdiction[roads[i].jurisdiction] += roads[i].miles;
    }
    roads = std::move(kept);
    return dropped;
}

Network buildNetwork(const std::vector<SourceRoad>& roads) {
    Network network = joined(roads);
    cutRoadsOfTooManyPoints(network);
    cutLoopsAndParallels(network);
    moveCrossingsOffJunctions(network);
    for (Road& road : network.roads)
        if (road.record.HiNode < road.record.LoNode)
            reverse(road);
    signDirections(network);
    return network;
}

} // namespace cartavel::mapc
