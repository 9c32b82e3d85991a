/*
 * Divides the miles of highway stretches among jurisdictions and warns of lines that stray. A
 * stretch whose ends lie in different jurisdictions is sampled against the outlines to find one
 * crossing point, and becomes two roads that meet there. The stray checks sample a line in the
 * same manner but only report, leaving the roads as they are.
 */
#include "cartavel/mapc/network/state_lines.h"

#include "cartavel/mapc/earth.h"
#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/jurisdictions.h"

#include <set>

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
    // Counts the parts up to the last one in the first jurisdiction, or 0 if there is none. If
    // parts 0 to 99 are in the first, 100 to 119 are water and the second starts at 120, then
    // leaves is 100, enters is 120 and the crossing lies at 110/256.
    const auto leaves = along.rend() - std::find(along.rbegin(), along.rend(), stretch.from.jurisdiction());
    // Is 256 if the second jurisdiction is never met. If neither is, the result is 128/256, the
    // middle.
    const auto enters = std::ranges::find(along, stretch.to.jurisdiction()) - along.begin();
    // The clamp keeps at least 1/256 of the stretch on each side, so neither road shrinks to a
    // point.
    return std::clamp(double(leaves + enters) / 2, 1.0, parts - 1.0) / parts;
}

/// A warning for each jurisdiction that the line runs far through although none of its miles are charged there.
QStringList strayWarnings(const QString& subject, const Line& line, double miles, const std::set<int>& charged,
                          const JurisdictionOutlines& outlines) {
    constexpr int milesPerSample = 3;
    constexpr int toleratedMiles = 9;
    // Also keeps the sample count below at 3 or more, so the division by it holds.
    if (miles <= toleratedMiles)
        return {};
    const int samples = int(miles) / milesPerSample;
    // Taken from the drawn length, not from the miles, so the samples cover the whole line even
    // where the two differ.
    const double metresPerSample = polylineLength(line) / samples;
    std::map<int, int> milesIn;
    for (int sample = 0; sample < samples; ++sample)
        milesIn[outlines.jurisdictionAt(pointAlongLine(line, (sample + 0.5) * metresPerSample))] += milesPerSample;
    QStringList warnings;
    // A stretch of 20 miles gets 6 samples that count 3 miles each. Three of them in one
    // jurisdiction make 9, which is still tolerated; four make 12 and give a warning.
    for (const auto& [jurisdiction, strayMiles] : milesIn)
        if (jurisdiction != 0 && !charged.contains(jurisdiction) && strayMiles > toleratedMiles)
            warnings << QString("%1 is drawn through about %2 miles of %3, which is charged none.")
                            .arg(subject, QString::number(strayMiles), GetStateAbbreviation(jurisdiction));
    return warnings;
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
        // Such a stretch stays whole even if its straight line passes through another
        // jurisdiction.
        if (stretch.from.jurisdiction() == stretch.to.jurisdiction()) {
            add(stretch.from, 1, {from, to});
            continue;
        }
        const double part = crossingPart(stretch, outlines);
        const MapPoint crossing = pointBetween(from, to, part);
        // Both roads take the very same point, because the network joins roads only where their
        // end positions are equal. The shares add up to 1, so 100 miles cut at a quarter become 25
        // and 75.
        add(stretch.from, part, {from, crossing});
        add(stretch.to, 1 - part, {crossing, to});
    }
    return roads;
}

QStringList strayStretches(const std::vector<Stretch>& stretches, const JurisdictionOutlines& outlines) {
    QStringList warnings;
    for (const Stretch& stretch : stretches)
        warnings << strayWarnings(
            QString("%1 from %2 to %3").arg(stretch.names.first(), stretch.from.label, stretch.to.label),
            {projected(stretch.from.position), projected(stretch.to.position)}, stretch.miles,
            {stretch.from.jurisdiction(), stretch.to.jurisdiction()}, outlines);
    return warnings;
}

QStringList strayFeatures(const std::vector<SourceRoad>& roads, const JurisdictionOutlines& outlines) {
    QStringList warnings;
    // Numbers are places in the list, counted from 1, so taking roads out beforehand would shift
    // them.
    int number = 0;
    for (const SourceRoad& road : roads)
        warnings << strayWarnings(QString("Feature %1").arg(++number), road.shape, road.miles, {road.jurisdiction},
                                  outlines);
    return warnings;
}

} // namespace cartavel::mapc
