#pragma once

#include "ordavo/core/context.h"

#include <QStringList>

namespace ordavo {
class Store;
}

/// Where the surveys meet the returns: a jurisdiction that a trip crossed needs a line in the trip's quarter.
namespace ordavo::survey {

/// The codes of the current audit's reported lines for that return period, of all fuel types.
QStringList reportedJurisdictions(Store& store, const Context& context, QDate returnPeriod);

/// False for the places on the map that are no party to the Agreement.
bool isIftaMember(const QString& code);

enum class LineAdded { Yes, AlreadyThere, QuarterNotFound };

/// Adds a line for the jurisdiction, with its tax rates, to the return of the chosen trip's period and fuel type, and
/// makes that return the current one.
LineAdded addiftajur(Store& store, Context& context, const QString& code);

} // namespace ordavo::survey
