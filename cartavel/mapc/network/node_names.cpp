/*
 * Gives each node of a finished network its name and kind, from the roads that meet there and the
 * principal places around it.
 */
#include "cartavel/mapc/network/node_names.h"

#include "cartavel/mapc/input/gazetteer.h"
#include "cartavel/mapc/network/links.h"
#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/jurisdictions.h"

namespace cartavel::mapc {

void nameNodes(Network& network, const std::vector<Place>& places) {
    constexpr int inTownMetres = 3000;

    std::map<int, std::vector<Place>> towns;
    for (const Place& place : places)
        if (place.principal)
            towns[place.jurisdiction].push_back(place);

    const std::vector<Links> links = linksByNode(network);
    for (std::size_t id = 1; id < links.size(); ++id) {
        NodeName& node = network.nodes[id - 1];
        // Must not be empty, since its first element is read below: each node needs a road.
        const std::set<int> sides = jurisdictionsAt(network, links[id]);
        if (sides.size() > 1) {
            // The set is sorted, so the lowest and highest numbers are named; where three
            // jurisdictions meet, the middle one is left out.
            node.name = GetStateAbbreviation(*sides.begin()) + '-' + GetStateAbbreviation(*sides.rbegin()) + " BORDER";
            node.kind = NameAlone;
        } else if (const Place* town = nearestPlace(towns[*sides.begin()], node.position)) {
            node.name = town->name;
            node.kind = distanceBetween(town->position, node.position) < inTownMetres ? InPlace : NearPlace;
        }
    }
}

} // namespace cartavel::mapc
