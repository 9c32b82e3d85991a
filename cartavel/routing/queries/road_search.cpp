/*
 * Finds roads by a full scan, either over the names of the road records or over the computed road
 * centres. Both walk the ids upwards from 1, which is why the results are ascending.
 */
#include "cartavel/routing/queries/road_search.h"

#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/map_data_set.h"

#include <algorithm>

namespace cartavel {

std::vector<int> GetListOfRoads(const MapDataSet& data, const QString& description) {
    constexpr int codeLength = 2;
    QString text = description.trimmed().toUpper();
    // For "I-35, TX" this is the blank before TX. The code is then cut off, and the text that
    // remains becomes "I35". Two letters that name no jurisdiction stay part of the text, and a
    // text of two characters or fewer is never taken for a code.
    const QChar beforeCode = text.size() > codeLength ? text[text.size() - codeLength - 1] : QChar();
    const int jurisdiction = beforeCode == ' ' || beforeCode == ',' ? GetStateNo(text.right(codeLength)) : 0;
    if (jurisdiction != 0)
        text.chop(codeLength);
    text = text.remove('-').remove(',').trimmed();

    // Takes the name by value because remove changes it in place; the road's own name must stay
    // whole.
    const auto holdsText = [&](QString name) { return !name.isEmpty() && name.remove('-').contains(text); };
    std::vector<int> ids;
    for (int id = 1; id <= data.roads.recordCount(); ++id) {
        const auto road = data.roads.GetRoad(RoadKey::national(id), RoadClassSource::Stored);
        if (road && (jurisdiction == 0 || road->StateNo == jurisdiction) && std::ranges::any_of(road->Name, holdsText))
            ids.push_back(id);
    }
    return ids;
}

std::vector<int> RoadsInPolygon(MapDataSet& data, std::vector<MapPoint> polygon, const ProgressSink& progress) {
    // Repeats the first corner at the end if needed. The test for an empty polygon comes first, as
    // front and back need an element.
    if (!polygon.empty() && polygon.back() != polygon.front())
        polygon.push_back(polygon.front());
    const int bound = data.roads.roadIdBound();
    const ProgressReport report(progress, bound, "Calculating Roads in Polygon");
    const std::vector<MapPoint>& centres = data.roads.ComputeRoadCenters(progress);
    std::vector<int> ids;
    // The centres are indexed by road id, so entry 0 is passed over.
    for (int id = 1; id < std::ssize(centres); ++id) {
        if (report.isDue(id + 1))
            report.step(id + 1, bound, QString("Checking Road %1 of %2").arg(id + 1).arg(bound));
        if (PointInPolygon(centres[id], polygon) != 0)
            ids.push_back(id);
    }
    report.finish("Done finding roads in polygon");
    return ids;
}

} // namespace cartavel
