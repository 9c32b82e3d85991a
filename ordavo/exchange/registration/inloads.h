#pragma once

#include "ordavo/core/context.h"
#include "ordavo/exchange/registration/download.h"

namespace ordavo::exchange {

/// Adds the IFTA audit "New Taxpayer", for the downloads to fill in, and makes it the current one.
void addNewTaxpayer(Store& store, Context& context);

// Each inload writes into the current audit in one transaction, and then brings the context up to date.
// A bad line throws an Error that names it, and nothing changes.

/// The carrier's name and numbers and its quarterly returns, from the lines of `qzifta`.
void getifta(Store& store, Context& context, const Download& download);

/// Its address, a contact and its registration years, from the lines of `qzirp`.
void getirp(Store& store, Context& context, const Download& download);

/// Its vehicles, from the lines of `qztrucks`.
void getvehicles(Store& store, Context& context, const Download& download);

/// Fleets, jurisdiction lines and vehicles from XML with one element on each line. These are always added, never
/// matched with rows that the audit has. Afterwards its vehicles are stored in order of fuel, fleet, unit and year.
void getxmlirp(Store& store, Context& context, const QStringList& lines);

} // namespace ordavo::exchange
