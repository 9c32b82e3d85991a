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

/// For a jurisdiction that has two codes, the one under which the audit reports it: in that return period, else in any
/// return or registration year. `code` itself when it is reported nowhere.
QString codeAsReported(Store& store, const QString& auditId, QDate returnPeriod, const QString& code);

/// False for the places on the map that are no party to the Agreement.
bool isIftaMember(const QString& code);

enum class LineAdded { Yes, AlreadyThere, QuarterNotFound };

/// Adds a line for the jurisdiction, with its tax rates, to the return of the chosen trip's period and fuel type, and
/// makes that return the current one.
LineAdded addiftajur(Store& store, Context& context, const QString& code);
/// The same for several. False when there is no such return to add them to.
bool addJurisdictions(Store& store, Context& context, const QStringList& codes);

} // namespace ordavo::survey
