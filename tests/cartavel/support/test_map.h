#pragma once

#include "cartavel/mapc/map_content.h"
#include "cartavel/mapdata/geometry/projection.h"

#include <QTemporaryDir>

namespace cartavel {

/// A small but complete data folder, written by the compiler's own writer into a temporary directory.
///
/// Nodes, roads and places each get the ids 1, 2, 3 ... in the order in which they are added, and a node's links are in
/// the order of its roads. A node where roads of the contiguous states meet others is a border node.
///
///     TestMap map;
///     const int west = map.node({0, 1'050'000}), east = map.node({16'090, 1'050'000});
///     map.road(west, east, 100, "TX", "I-20");
///     map.place("Dallas", "TX", {4000, 1'051'609}, 75201);
///     data.load(map.folder());
class TestMap {
public:
    int node(MapPoint position, const QString& name = {}, int kind = mapc::NearPlace);
    /// A straight road whose low node is `from`. Several names are joined by "/".
    int road(int from, int to, int tenths, const QString& jurisdiction, const QString& names = "I-20",
             int routingClass = LimitedAccessClass);
    int place(const QString& name, const QString& jurisdiction, MapPoint position, int zip = 0,
              const QString& county = {}, int population = 100'000);

    /// For whatever else a road is to have: bends, exits, a direction, hazardous-material codes.
    mapc::Road& roadById(int id) { return content.network.roads.at(id - 1); }

    /// Writes the folder as the content now stands. The path ends in a separator.
    QString folder();

    static MapPoint at(double latitude, double longitude);

    mapc::MapContent content;

private:
    QTemporaryDir directory_;
};

} // namespace cartavel
