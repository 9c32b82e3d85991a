#pragma once

#include "ordavo/core/context.h"

/// The surveyed trips, rows of `if_mlsrv`, and the odometer gaps between them.
namespace ordavo::survey {

constexpr auto defaultFuelType = "Diesel";
constexpr auto outsideAuditPeriods = "Return Period is invalid... Must be within audit periods.";

/// The orders in which trips are listed.
namespace tripOrder {
constexpr auto samplePeriod = "sampleperiod, unitno, tripdate, begodom";
constexpr auto unit = "unitno, tripdate, sampleperiod";
constexpr auto date = "tripdate, unitno";
constexpr auto tripNumber = "tripno, unitno";
constexpr auto odometer = "unitno, begodom";
} // namespace tripOrder

/// Makes it the trip that the detail, map and purchase forms work on.
void chooseTrip(const Record& trip, Context& context);

/// Starts a new trip where and when `previous` ended, in the same unit and sample.
void continueFrom(Record& trip, const Record& previous);

/// What is wrong with a trip's return period in the audit of that `taxpayer` row; empty when nothing is.
QString returnPeriodFault(QDate returnPeriod, const Record& taxpayer, QDate today);

void measureElapsedMiles(Record& trip);

/// Sets the gap between a trip being typed and its unit's previous one among `trips`, in sample-period order.
void measureGap(Record& trip, const Records& trips);

/// Measures all gaps afresh. The trips are taken as they stand, and every change of unit starts a run without a gap.
void recalculateGaps(Records& trips);

/// Adds the route detail to the notes, which the reports print, unless it is there already.
void appendRouteToNotes(Record& trip);

} // namespace ordavo::survey
