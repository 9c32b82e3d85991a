/*
 * Builds the map's scenery and the jurisdiction outlines from three TopoJSON files: the continent,
 * the world and the United States. The sea is what remains of the map frame once land from all
 * three has been cut away. Borders come from edges shared between neighbouring shapes, and the
 * same state and province shapes then give the outlines. Outlines are added in order of
 * precedence, as lookup takes the first match.
 */
#include "cartavel/mapc/input/geography.h"

#include "cartavel/mapc/input/topology.h"
#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/jurisdictions.h"

#include <QStringList>

namespace cartavel::mapc {

namespace {

// The position in the list is the FIPS code, and dashes fill the codes that no state has: id "06"
// reads as 6 and gives CA.
int stateOf(const QJsonObject& state) {
    static const QStringList byFipsCode =
        QString("- AL AK - AZ AR CA - CO CT DE DC FL GA - HI ID IL IN IA KS KY LA ME MD MA MI MN MS MO MT NE NV NH NJ "
                "NM NY NC ND OH OK OR PA - RI SC SD TN TX UT VT VA - WA WV WI WY")
            .split(' ');
    return GetStateNo(byFipsCode.value(state["id"].toString().toInt()));
}

// Works on its own copy, so the caller's list still has the other states for borders and outlines.
Topology::Shapes contiguous(Topology::Shapes states) {
    std::erase_if(
        states, [](const QJsonObject& state) { return JurisdictionRegion(stateOf(state)) != contiguousStatesRegion; });
    return states;
}

int provinceOfIsoCode(const QString& code) {
    // The map's tables use PQ and NF where the ISO codes are QC and NL; other codes pass
    // unchanged.
    return GetStateNo(code == "QC" ? QString("PQ") : code == "NL" ? QString("NF") : code);
}

/// The continent's file ends at Panama and in the middle of Greenland.
Topology::Shapes countriesBeyondTheContinent(const Topology& world) {
    const QStringList wanted{"GRL", "COL", "VEN", "GUY", "SUR", "BRA", "ECU", "PER", "BOL", "PRY", "URY", "ARG", "CHL"};
    Topology::Shapes countries = world.shapes("countries");
    std::erase_if(countries, [&](const QJsonObject& country) { return !wanted.contains(country["id"].toString()); });
    return countries;
}

} // namespace

void JurisdictionOutlines::add(int jurisdiction, const std::vector<Line>& rings) {
    // Shapes without a jurisdiction on the map are skipped, so lookup treats their land like the
    // sea, as 0.
    if (isJurisdiction(jurisdiction))
        for (const Line& ring : rings)
            outlines_.push_back({jurisdiction, Box::around(ring), ring});
}

int JurisdictionOutlines::jurisdictionAt(MapPoint point) const {
    const auto outline = std::ranges::find_if(outlines_, [&](const Outline& candidate) {
        // The box is a cheap first test that spares most outlines the walk around their ring.
        return candidate.bounds.contains(point) && PointInPolygon(point, candidate.ring) != 0;
    });
    return outline == outlines_.end() ? 0 : outline->jurisdiction;
}

Geography readGeography(const QString& sourcesFolder) {
    const Topology continent(sourcesFolder + "/north-america_50m.json");
    const Topology world(sourcesFolder + "/world_50m.json");
    const Topology unitedStates(sourcesFolder + "/states-10m.json");
    const Topology::Shapes states = unitedStates.shapes("states");
    const Topology::Shapes countries = continent.shapes("countries");
    Topology::Shapes provinces = continent.shapes("subunits");
    // Subunits of other countries go, which leaves the Canadian provinces and territories.
    std::erase_if(provinces, [](const QJsonObject& unit) { return unit["properties"]["gu"] != "CAN"; });

    Geography geography;
    Scenery& scenery = geography.scenery;
    scenery.sea = areaWithout({mapFrame.ring()}, continent.lines(continent.shapes("land"))).rings();
    // Each step cuts from the result of the one before, so the sea can only shrink.
    scenery.sea = areaWithout(scenery.sea, world.lines(countriesBeyondTheContinent(world))).rings();
    // The coast is coarse, and would leave harbour towns in the water: what either file calls land is land.
    scenery.sea = areaWithout(scenery.sea, unitedStates.lines(contiguous(states))).rings();
    scenery.lakes = continent.lines(continent.shapes("lakes"));
    scenery.rivers = continent.lines(continent.shapes("rivers"));
    for (const auto& edges :
         {unitedStates.sharedEdges(states), continent.sharedEdges(provinces), continent.sharedEdges(countries)})
        scenery.borders.insert(scenery.borders.end(), edges.begin(), edges.end());

    // States come before provinces and Mexico, so where coarse outlines overlap at a border the
    // point counts as the state's.
    for (const QJsonObject& state : states)
        geography.outlines.add(stateOf(state), unitedStates.lines({state}));
    for (const QJsonObject& province : provinces)
        geography.outlines.add(provinceOfIsoCode(province["id"].toString()), continent.lines({province}));
    // Of the countries, Mexico alone is a jurisdiction as a whole; the others serve for borders.
    for (const QJsonObject& country : countries)
        if (country["id"] == "MEX")
            geography.outlines.add(mexico, continent.lines({country}));
    return geography;
}

} // namespace cartavel::mapc
