#pragma once

#include "ordavo/core/context.h"

#include <map>
#include <tuple>

namespace ordavo {
class Store;
}

namespace ordavo::ifta {

/// What tells one return from another: fuel type, as codes are compared, and return period.
using ReturnKey = std::pair<QString, QDate>;
/// What tells one jurisdiction line from another: fuel type, jurisdiction and return period.
using LineKey = std::tuple<QString, QString, QDate>;

/// Of a return, or of one of its lines.
ReturnKey returnKey(const Record& row);
LineKey lineKey(const Record& line);

/// The place of the first line with each key.
std::map<LineKey, size_t> indexLines(const Records& lines);

/// Whether the date lies in the audit's IFTA period, both ends included.
bool inAuditPeriod(QDate date, const Record& taxpayer);

/// The fuel-tax side of one audit, in memory.
struct Audit {
    Record taxpayer;
    Records quarters; ///< The returns: one for a quarter and fuel type.
    Records lines;    ///< Their jurisdiction lines.

    /// The current audit. Throws Error when there is none.
    static Audit load(Store& store, const Context& context);
    /// Stores the rows that were changed or added.
    void save(Store& store);

    bool hasPeriod() const;
    bool covers(const Record& quarter) const { return inAuditPeriod(quarter.date("retperiod"), taxpayer); }
};

} // namespace ordavo::ifta
