#pragma once

#include "ordavo/store/cursor.h"

/// The places that a trip passes: rows of `cvelmora`, numbered from 1. Every change here is stored at once.
namespace ordavo::survey {

/// A place as the map knows it. Without a location id it is only what the auditor typed.
struct Place {
    QString city, state, zip, county;
    int locationId = 0;

    /// "Denver, CO"
    QString name() const { return city + ", " + state; }
};

/// These two serve route points and the candidates of a search, which have the same fields.
Place placeOf(const Record& point);
void setPlace(Record& point, const Place& place);

/// The shape of `citylookup`, and its rows for a search's hits.
TablePtr candidateTable();
Records candidatesOf(const std::vector<Place>& hits);

Query routePointsOf(const QString& auditId, const QString& tripId);

bool isBlankPoint(const Record& point);
bool isResolved(const Record& point);

/// Adds a point after the last, and makes it current.
void appendPoint(Cursor& points, const Place& place = {});
/// Puts the place where the current point is; that and the later ones move down.
void insertPoint(Cursor& points, const Place& place = {});
/// Deletes those that match, and closes the gaps in the numbers.
void removePoints(Cursor& points, const Cursor::Filter& matches);

/// "Denver, CO  Omaha, NE"
QString describe(const Records& points, const QString& separator = "  ");

} // namespace ordavo::survey
