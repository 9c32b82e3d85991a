/*
 * Turns the drawn links of a map into street names and freeway shields. CollectStreetLabel files
 * the pixel line of a link under the attributes that identify its street, and DrawStreetLabels
 * later joins those pieces into long runs through joinedLines. Runs are handled by class and
 * length, so the longest run of a street gets the first chance at its shield. Shields are painted
 * at once, whereas names only go to the label placer. Drawing empties the collection.
 */
#include "cartavel/mapwnd/streets/street_labels.h"

#include "cartavel/mapdata/streets/street_link.h"
#include "cartavel/mapdata/streets/street_words.h"
#include "cartavel/mapwnd/render/render_frame.h"
#include "cartavel/mapwnd/view/polygon.h"
#include "cartavel/routing/data_set.h"

#include <optional>
#include <set>

namespace cartavel {
namespace {

std::pair<int, int> keyOf(QPoint point) {
    return {point.x(), point.y()};
}

double lengthOf(const QPolygon& line) {
    double length = 0;
    for (qsizetype i = 1; i < line.size(); ++i)
        length += QLineF(line[i - 1], line[i]).length();
    return length;
}

} // namespace

// Needs lines with at least one point, since both ends of each are read. The pieces (0,0)-(5,0)
// and (9,0)-(5,0) become the single run (0,0)-(5,0)-(9,0).
std::vector<QPolygon> joinedLines(std::vector<QPolygon> lines) {
    // Sorting brings equal lines together for `unique`, and makes the result independent of the
    // order in which the links came.
    std::ranges::sort(lines, [](const QPolygon& a, const QPolygon& b) {
        return std::ranges::lexicographical_compare(a, b, {}, keyOf, keyOf);
    });
    lines.erase(std::ranges::unique(lines).begin(), lines.end());
    // Holds pointers into `lines`, which must therefore not grow, shrink or be reordered from here
    // on.
    std::multimap<std::pair<int, int>, QPolygon*> byEnd;
    for (QPolygon& line : lines)
        for (const QPoint end : {line.constFirst(), line.constLast()})
            byEnd.emplace(keyOf(end), &line);

    // A line that has been taken is left empty.
    const auto extend = [&](QPolygon& run) {
        for (auto [met, end] = byEnd.equal_range(keyOf(run.last())); met != end; ++met) {
            QPolygon next = std::exchange(*met->second, {});
            if (next.isEmpty())
                continue;
            // The line may have been found by its far end. It is turned round so that it starts
            // where the run stops, and its first point is then dropped as the run already has it.
            if (next.first() != run.last())
                std::ranges::reverse(next);
            run.append(next.sliced(1));
            return true;
        }
        return false;
    };
    std::vector<QPolygon> runs;
    for (QPolygon& line : lines) {
        if (line.isEmpty())
            continue;
        QPolygon& run = runs.emplace_back(std::exchange(line, {}));
        // Extends the tail as far as it goes, then turns the run and does the same at the other
        // end. The second turn restores the direction.
        for (int ends = 2; ends > 0; --ends) {
            while (extend(run)) {
            }
            std::ranges::reverse(run);
        }
    }
    return runs;
}

void StreetLabels::CollectStreetLabel(const RoadLinkRecord& link, const QPolygonF& pixels, bool always) {
    constexpr float namedBelow = 9;
    const StreetData& streets = frame_.model.data.map.streets;
    // Mode 2 names its major roads at every scale, and leaves the numbered ones to the highways drawn over them.
    const bool isNamed = streets.streetMode() == routableStreets && link.roadClass < LocalClass
                             ? streets.GetStreetNameAttributes(link.nameId).routeNumber <= 0
                             : always || frame_.transform.metersPerPixel() < namedBelow;
    // The middle segment decides: of 4 points, the one between the second and the third. Its
    // midpoint must lie in the frame. At least two points are needed.
    const qsizetype middle = pixels.size() / 2;
    if (!isNamed || link.nameId == 0 || !QRectF(frame_.bounds).contains((pixels[middle - 1] + pixels[middle]) / 2))
        return;
    // Whole pixels let joinedLines match ends exactly, but can shrink a short link to one point,
    // which is dropped.
    QPolygon line = pixels.toPolygon();
    RemoveRepeatedPoints(line);
    if (line.size() >= 2)
        pieces_[{link.roadClass, link.nameId, link.streetType, link.prefixDirection, link.suffixDirection,
                 link.jurisdiction}]
            .push_back(line);
}

std::optional<QPoint> StreetLabels::shieldSpotOf(const QPolygon& line, const RoadLabel& shield) const {
    // From the middle point outwards, alternately on either side of it.
    const qsizetype middle = line.size() / 2;
    for (qsizetype step = 0; step < 2 * line.size(); ++step) {
        // With 5 points the order is 2, 1, 3, 0, 4. Steps that fall off one end are passed over,
        // as the other side may still have points.
        const qsizetype index = middle + (step % 2 == 0 ? step / 2 : -(step + 1) / 2);
        if (index >= 0 && index < line.size() &&
            !frame_.resources.shields.footprint(shield, line[index]).intersects(frame_.options.legend))
            return line[index];
    }
    return std::nullopt;
}

void StreetLabels::DrawStreetLabels() {
    constexpr int priority = 12;
    struct Run {
        const Street* street;
        double length;
        QPolygon line;
    };
    std::vector<Run> runs;
    for (auto& [street, pieces] : pieces_)
        for (const QPolygon& line : joinedLines(std::move(pieces)))
            runs.push_back({&street, lengthOf(line), line});
    std::ranges::stable_sort(runs, {}, [](const Run& run) { return std::pair(run.street->roadClass, -run.length); });

    const StreetData& streets = frame_.model.data.map.streets;
    std::set<int> shielded;
    for (const auto& [street, length, line] : runs) {
        const bool isFreeway = street->roadClass < MultiLaneClass;
        // One shield serves all runs with the same name id.
        if (shielded.contains(street->nameId) || (isFreeway && !frame_.settings.ShowShields))
            continue;
        QString text = streets.GetStreetName(street->nameId, street->jurisdiction) + ' ' +
                       GetStreetTypeText(street->streetType, WordForm::abbreviated, streets.streetMode());
        text = street->roadClass <= PrimaryClass ? text.toUpper().trimmed() : text.trimmed();
        if (const RoadLabel shield = isFreeway ? ShieldForName(text) : RoadLabel(); shield.kind != ShieldKind::none) {
            // Without a clear spot the name stays out of `shielded`, so the next run of it gets a
            // try.
            if (const std::optional<QPoint> centre = shieldSpotOf(line, shield)) {
                frame_.resources.shields.DrawShield(frame_.painter, shield, *centre, frame_.settings.TextColor);
                frame_.dots.push_back(frame_.resources.shields.footprint(shield, *centre));
                frame_.labels.avoid(frame_.dots.back());
                shielded.insert(street->nameId);
            }
        } else {
            frame_.labels.AddLineLabel(frame_.resources.streetLabel, line, text, priority);
        }
    }
    // Only now, because the runs point to the keys of this map.
    pieces_.clear();
}

} // namespace cartavel
