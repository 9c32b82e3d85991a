#include "cartavel/mapc/network/state_lines.h"

#include "cartavel/mapc/earth.h"
#include "cartavel/mapdata/jurisdictions.h"

namespace cartavel::mapc {

namespace {

/// The jurisdiction in the middle of each of so many equal parts of the stretch.
std::vector<int> jurisdictionsAlong(const Stretch& stretch, int parts, const JurisdictionOutlines& outlines) {
    const MapPoint from = projected(stretch.from.position);
    const MapPoint to = projected(stretch.to.position);
    std::vector<int> found;
    for (int part = 0; part < parts; ++part)
        found.push_back(outlines.jurisdictionAt(pointBetween(from, to, (part + 0.5) / parts)));
    return found;
}

/// How far along the stretch the line lies, above 0 and below 1: halfway between where it last is in the first
/// jurisdiction and where it first is in the second. So water between them is shared.
double crossingPart(const Stretch& stretch, const JurisdictionOutlines& outlines) {
    constexpr int parts = 256;
    const std::vector<int> along = jurisdictionsAlong(stretch, parts, outlines);
    const auto leaves = along.rend() - std::find(along.rbegin(), along.rend(), stretch.from.jurisdiction());
    const auto enters = std::ranges::find(along, stretch.to.jurisdiction()) - along.begin();
    return std::clamp(double(leaves + enters) / 2, 1.0, parts - 1.0) / parts;
}

} // namespace

std::vector<SourceRoad> splitAtStateLines(const std::vector<Stretch>& stretches, const JurisdictionOutlines& outlines) {
    std::vector<SourceRoad> roads;
    for (const Stretch& stretch : stretches) {
        const auto add = [&](const Waypoint& end, double share, const Line& shape) {
            roads.push_back(
                {stretch.names, stretch.routingClass, end.jurisdiction(), stretch.staa, stretch.miles * share, shape});
        };
        const MapPoint from = projected(stretch.from.position);
        const MapPoint to = projected(stretch.to.position);
        if (stretch.from.jurisdiction() == stretch.to.jurisdiction()) {
            add(stretch.from, 1, {from, to});
            continue;
        }
        const double part = crossingPart(stretch, outlines);
        const MapPoint crossing = pointBetween(from, to, part);
        add(stretch.from, part, {from, crossing});
        add(stretch.to, 1 - part, {crossing, to});
    }
    return roads;
}

QStringList strayStretches(const std::vector<Stretch>& stretches, const JurisdictionOutlines& outlines) {
    constexpr int milesPerSample = 3;
    constexpr int toleratedMiles = 9;
    QStringList warnings;
    for (const Stretch& stretch : stretches) {
        std::map<int, int> milesIn;
        for (const int jurisdiction : jurisdictionsAlong(stretch, int(stretch.miles) / milesPerSample, outlines))
            milesIn[jurisdiction] += milesPerSample;
        for (const int expected : {0, stretch.from.jurisdiction(), stretch.to.jurisdiction()})
            milesIn.erase(expected);
        for (const auto& [jurisdiction, miles] : milesIn)
            if (miles > toleratedMiles)
                warnings << QString("%1 from %2 to %3 is drawn through about %4 miles of %5, which is charged none.")
                                .arg(stretch.names.first(), stretch.from.label, stretch.to.label,
                                     QString::number(miles), GetStateAbbreviation(jurisdiction));
    }
    return warnings;
}

} // namespace cartavel::mapc
