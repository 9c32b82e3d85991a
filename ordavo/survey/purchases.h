#pragma once

#include "ordavo/core/context.h"

namespace ordavo {
class Store;
}

/// Road fuel purchases, rows of `if_fuelp`: what follows from a receipt, and the checks that warn about one.
namespace ordavo::survey {

/// Fills in a new purchase made on the trip: its date, its odometer, and the trip's particulars as comments.
void describeTrip(Record& purchase, const Record& trip);

/// Litres on the receipt become its reported gallons, in whole gallons. False when it has none.
bool convertLiters(Record& purchase);

/// A price above 10.00, or a negative one, is the receipt's total, and is divided by the audited gallons.
void spreadTotalPrice(Record& purchase);

/// Notes in the comments that the receipt has no date, if so.
void noteMissingDate(Record& purchase);

/// Whether a return of the current audit has a line for that fuel and jurisdiction; for any, when that is blank.
bool hasReportedLine(Store& store, const Context& context, const QString& jurisdiction, const QString& fuelType,
                     QDate returnPeriod);

/// Another stored purchase of the audit with the same document number and return period.
std::optional<Record> findDuplicate(Store& store, const Record& purchase);

enum class TripMatch { Unchecked, NoTrip, NotInJurisdiction, Found };

/// Whether a surveyed trip puts the unit in the purchase's jurisdiction on its date.
TripMatch checktrucks(Store& store, const Record& purchase);

/// Adds a city or vendor to its table, in proper case, unless a name there begins with it.
void learnName(Store& store, std::string_view table, FieldName field, const QString& name);

} // namespace ordavo::survey
