/*
 * Keeps the numbered points of a route in order while points are added, inserted and removed
 * through a cursor. The countx field carries the order: the query sorts by it, a new point takes
 * the number after the last, and removal numbers the rest afresh. Place fields are read and
 * written through placeOf and setPlace.
 */
#include "ordavo/survey/map/route_points.h"

#include "ordavo/store/store.h"

namespace ordavo::survey {

Place placeOf(const Record& point) {
    return {point.text("cityx").trimmed(), point.code("statex"), point.text("zipx").trimmed(),
            point.text("countyx").trimmed(), point.integer("locationidx")};
}

// The name and the GPS fields are not part of a place and stay untouched, so code that moves a
// point has to carry them along itself.
void setPlace(Record& point, const Place& place) {
    point.set({{"cityx", place.city},
               {"statex", place.state},
               {"zipx", place.zip},
               {"countyx", place.county},
               {"locationidx", place.locationId}});
}

TablePtr candidateTable() {
    static const TablePtr shape = extendTable(*Query("cvelmora").table(), "citylookup", {});
    return shape;
}

Records candidatesOf(const std::vector<Place>& hits) {
    Records candidates;
    for (const Place& hit : hits) {
        candidates.push_back(Record(candidateTable(), {{"countx", int(candidates.size()) + 1}}));
        setPlace(candidates.back(), hit);
    }
    return candidates;
}

Query routePointsOf(const QString& auditId, const QString& tripId) {
    return ofAudit("cvelmora", auditId).where("tripid", tripId).orderBy("countx");
}

bool isBlankPoint(const Record& point) {
    return point.text("cityx").trimmed().isEmpty();
}

// A city that was typed but has no location id is not blank, yet not resolved either.
bool isResolved(const Record& point) {
    return !isBlankPoint(point) && point.integer("locationidx") != 0;
}

void appendPoint(Cursor& points, const Place& place) {
    points.append({{"countx", points.count() == 0 ? 1 : points.rows().back().integer("countx") + 1}});
    points.edit([&](Record& point) { setPlace(point, place); });
    points.commit();
}

void insertPoint(Cursor& points, const Place& place) {
    // The position is noted first, because appendPoint makes the new last row current.
    const int position = points.position();
    appendPoint(points);
    // The contents move, so that every row keeps its key and its number.
    points.updateAll([&](Records& rows) {
        // Working from the bottom up reads each row before it is overwritten. Inserting X at
        // position 1 of A, B, C first adds a blank row, then moves C and B down, and leaves A, X,
        // B, C.
        for (int index = int(rows.size()) - 1; index > position; --index) {
            const Record& above = rows[index - 1];
            setPlace(rows[index], placeOf(above));
            rows[index].set(
                {{"namex", above["namex"]}, {"gpslatx", above["gpslatx"]}, {"gpslongx", above["gpslongx"]}});
        }
        setPlace(rows[position], place);
        // These still belong to the point that has just moved down.
        rows[position].set({{"namex", ""}, {"gpslatx", ""}, {"gpslongx", ""}});
    });
    points.moveTo(position);
}

void removePoints(Cursor& points, const Cursor::Filter& matches) {
    while (points.locate(matches))
        points.removeCurrent();
    // Numbers follow the order of the rows, so 1, 3, 4 become 1, 2, 3.
    points.updateAll([](Records& rows) {
        for (int number = 0; Record & point : rows)
            point.set("countx", ++number);
    });
}

// Points that are not resolved are left out, so the text can name fewer places than the route has
// points.
QString describe(const Records& points, const QString& separator) {
    QStringList names;
    for (const Record& point : points) {
        if (isResolved(point))
            names << placeOf(point).name();
    }
    return names.join(separator);
}

} // namespace ordavo::survey
