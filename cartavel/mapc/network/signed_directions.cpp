/*
 * Works out the compass direction of each road that has none yet. A road whose first name is a
 * main route has its whole connected run signed in one go: two walks find the ends of the run, the
 * line between them gives its direction, and each road is then compared with the way the walk
 * went. Other roads are judged by their own two ends.
 */
#include "cartavel/mapc/network/signed_directions.h"

#include "cartavel/mapc/earth.h"
#include "cartavel/mapc/network/links.h"
#include "cartavel/mapdata/geometry/plane.h"

#include <QRegularExpression>

#include <cmath>
#include <map>
#include <numbers>

namespace cartavel::mapc {

namespace {

enum Direction { Unsigned, North, East, South, West };

enum class Axis { Either, NorthSouth, EastWest };

// "I-5" gives NorthSouth and "US-50" EastWest, but "I-405" gives Either, since only one or two
// digits match.
Axis signedAxisOf(const QString& name) {
    static const QRegularExpression mainRoute(R"(^(?:I|US)-(\d\d?)$)");
    const auto route = mainRoute.match(name);
    if (!route.hasMatch())
        return Axis::Either;
    return route.captured(1).toInt() % 2 == 1 ? Axis::NorthSouth : Axis::EastWest;
}

Direction directionBetween(MapPoint start, MapPoint end, Axis axis) {
    const LatLon from = unprojected(start);
    const LatLon to = unprojected(end);
    const double north = to.latitude - from.latitude;
    // Degrees of longitude shrink towards the poles: at latitude 60 one counts as half a degree of
    // latitude.
    const double east = (to.longitude - from.longitude) * std::cos(from.latitude * std::numbers::pi / 180);
    if (axis == Axis::Either ? std::abs(north) > std::abs(east) : axis == Axis::NorthSouth)
        return north > 0 ? North : South;
    return east > 0 ? East : West;
}

/// The nodes that can be reached from one node without leaving a route.
struct RouteWalk {
    std::map<int, double> metresToNode;
    int farthestNode = 0;
};

RouteWalk walkRoute(const Network& network, const std::vector<Links>& links, const QString& route, int start) {
    RouteWalk walk;
    for (std::multimap<double, int> waiting{{0, start}}; !waiting.empty();) {
        const auto [metres, node] = *waiting.begin();
        waiting.erase(waiting.begin());
        // The nearest waiting node comes first, so a node's first entry has its shortest distance
        // and later ones are dropped. The last node accepted is therefore the farthest.
        if (!walk.metresToNode.emplace(node, metres).second)
            continue;
        walk.farthestNode = node;
        for (const Link link : links[node]) {
            const Road& road = network.roads[link.roadId - 1];
            // A second or third name counts too, so the walk goes on where the route shares a road
            // with another.
            if (std::ranges::count(road.record.Name, route) > 0)
                waiting.emplace(metres + polylineLength(road.shape), link.target);
        }
    }
    return walk;
}

/// Signs the roads that have the route as their first name, in the unbroken run of it that passes `node`.
void signRoute(Network& network, const std::vector<Links>& links, const QString& route, int node) {
    // The farthest node from any point of the run serves as one end, and the farthest from there
    // as the other.
    const int firstEnd = walkRoute(network, links, route, node).farthestNode;
    const RouteWalk walk = walkRoute(network, links, route, firstEnd);
    const MapPoint first = network.nodes[firstEnd - 1].position;
    const MapPoint last = network.nodes[walk.farthestNode - 1].position;
    const Direction onward = directionBetween(first, last, signedAxisOf(route));
    const Direction back = directionBetween(last, first, signedAxisOf(route));
    for (const auto& [from, metres] : walk.metresToNode) {
        for (const Link link : links[from]) {
            RoadRecord& road = network.roads[link.roadId - 1].record;
            // Taken from the low node, each road is signed once. With its low node at 5000 metres
            // and its high node at 8000 it runs onward; the other way round it gets the opposite
            // direction.
            if (road.Name[0] == route && road.LoNode.id == from)
                road.Direction = metres < walk.metresToNode.at(link.target) ? onward : back;
        }
    }
}

} // namespace

void signDirections(Network& network) {
    const std::vector<Links> links = linksByNode(network);
    for (auto& [road, shape] : network.roads) {
        // Set already, for instance when an earlier road had its whole route signed.
        if (road.Direction != Unsigned)
            continue;
        if (signedAxisOf(road.Name[0]) == Axis::Either)
            road.Direction = directionBetween(shape.front(), shape.back(), Axis::Either);
        else
            signRoute(network, links, road.Name[0], road.LoNode.id);
    }
}

} // namespace cartavel::mapc
