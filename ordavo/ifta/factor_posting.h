#pragma once

#include "ordavo/core/progress.h"
#include "ordavo/ifta/audit.h"

/// How error factors reach the jurisdiction lines. Each action is one transaction on the current audit.
namespace ordavo::ifta {

/// Miles or fuel: the two sides of a return are adjusted alike.
struct FactorSide {
    std::string_view view;   ///< Of the factor rows.
    FieldName fuelType;      ///< Of a factor row.
    FieldName postedFactor;  ///< Of a line.
    FieldName factorsEffect; ///< Of a line: the miles or gallons that the factor adds.
    void (*rebuild)(Store&, const Context&);
    void (*combine)(Store&, const Context&);
};

extern const FactorSide milesSide;
extern const FactorSide fuelSide;

/// The return periods that the flags `q1`, `q2`... stand for: those in the audit period, over all fuels, oldest first.
std::vector<QDate> flaggedPeriods(const Record& taxpayer, const Records& quarters);

/// "052" for the second quarter of 2005.
QString quarterLabel(QDate returnPeriod);

/// Takes the posted factors off the lines and rebuilds the factor rows from the surveys, all unmarked.
void refreshFactors(Store& store, const Context& context, const FactorSide& side, const StatusLine& status = noStatus);

enum class Transfer { Done, NothingMarked, NoAuditPeriod, NoQuarters };

/// Replaces the lines' factors by the marked combined ones, which are made first if there are none, and recomputes the
/// lines. Unless the result is Done, no line has changed.
Transfer transferFactors(Store& store, const Context& context, const FactorSide& side,
                         const StatusLine& status = noStatus);

/// Takes the posted factors off the lines. The audited gallons follow at once, the audited miles at the next
/// recomputation.
void resetFactors(Store& store, const Context& context, const FactorSide& side);

} // namespace ordavo::ifta
