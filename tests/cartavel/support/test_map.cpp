/*
 * Collects nodes, roads and places in memory and has the map compiler's writer turn them into a
 * data folder on request.
 */
#include "tests/cartavel/support/test_map.h"

#include "cartavel/mapc/output/data_folder.h"
#include "cartavel/mapdata/jurisdictions.h"
#include "cartavel/mapdata/places/place_text.h"

namespace cartavel {

int TestMap::node(MapPoint position, const QString& name, int kind) {
    content.network.nodes.push_back({name.toUpper(), kind, position});
    // The size after the append is the new entry's id, so ids count from 1 and the entry sits at
    // id - 1.
    return int(content.network.nodes.size());
}

int TestMap::road(int from, int to, int tenths, const QString& jurisdiction, const QString& names, int routingClass) {
    // Up to three names are kept, and value() gives an empty string for those not given.
    const QStringList each = names.toUpper().split('/');
    const RoadRecord record{.Name = {each.value(0), each.value(1), each.value(2)},
                            .StateNo = GetStateNo(jurisdiction),
                            .Length = tenths,
                            .LoNode = NodeKey::national(from),
                            .HiNode = NodeKey::national(to),
                            .Type = routingClass};
    auto& [nodes, roads] = content.network;
    // The road's shape is copied from its two nodes, so they must be added first, and moving a
    // node later does not bend the road.
    roads.push_back({record, {nodes.at(from - 1).position, nodes.at(to - 1).position}});
    return int(roads.size());
}

int TestMap::place(const QString& name, const QString& jurisdiction, MapPoint position, int zip, const QString& county,
                   int population) {
    content.places.push_back(
        {NormalizePlaceName(name), GetStateNo(jurisdiction), position, zip, county.toUpper(), population});
    return int(content.places.size());
}

QString TestMap::folder() {
    // Each call writes the content anew, so changes made after it need another call.
    mapc::writeDataFolder(content, directory_.path());
    return directory_.path() + '/';
}

MapPoint TestMap::at(double latitude, double longitude) {
    return CAlbersProjection().Forward({latitude, longitude}).value().truncated();
}

} // namespace cartavel
