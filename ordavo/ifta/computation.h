#pragma once

#include "ordavo/core/context.h"
#include "ordavo/core/progress.h"

#include <QStringList>

namespace ordavo {
class Store;
}

namespace ordavo::ifta {

/// What a computation had to do without. None of it stops the run.
struct Omissions {
    /// "03/31/2024  Diesel" for each return of a locked audit that has no odometer total.
    QStringList odometerTotals;
    /// No interest was charged, since the audit period lacks a date.
    bool auditDates = false;
};

/// Assesses the current audit: rates, audited miles and gallons, miles per gallon, tax, interest, penalty and totals.
/// It stores all of that or nothing. Interest runs to `today` unless the audit has a date of its own.
Omissions computation(Store& store, const Context& context, QDate today, const StatusLine& status = noStatus);

} // namespace ordavo::ifta
