#pragma once

#include "ordavo/core/context.h"
#include "ordavo/store/store.h"

/// How a route that the map has measured becomes a trip's miles.
namespace ordavo::survey {

/// In tenths of a mile, under the map's code for the jurisdiction.
struct RoutedMiles {
    QString code;
    int nonToll = 0, toll = 0, total = 0;
};

struct Route {
    QString directions; ///< One line a step.
    std::vector<RoutedMiles> miles;
};

/// The code under which the trip's audit knows a jurisdiction of the map.
QString codeForTrip(Store& store, const Record& trip, const QString& mapCode);

/// The shape of `cvmiles`: `jur`, `nontollm`, `tollmiles` and `totmiles`.
TablePtr milesTable();

/// Its rows for the trip: each column rounded on its own to whole miles, under the audit's code for the jurisdiction.
Records milesByState(Store& store, const Record& trip, const Route& route);

/// Those of the jurisdictions that no return of the trip's period lists. There are none to ask about when the
/// audit has no IFTA side, or nothing at all is reported for the period.
QStringList unreportedJurisdictions(Store& store, const Context& context, const Record& trip, QStringList codes);

/// The fuel type of the return that takes the chosen trip's new lines: the trip's own, else the first of its period
/// that begins so. A trip without a fuel type thus goes to the period's first return.
QString fuelTypeOfReturn(Store& store, const Context& context);

/// Gives the trip its route, its ends and its miles, in place of the jurisdiction rows that it had. Storing the trip,
/// in the same transaction, is left to the caller.
void createdetails(Store& store, Record& trip, const Records& points, const QString& directions, const Records& miles);

} // namespace ordavo::survey
