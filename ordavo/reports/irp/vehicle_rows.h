#pragma once

#include "ordavo/core/context.h"

#include <array>

namespace ordavo {
class Store;
}

namespace ordavo::reports {

/// `yr1` to `yr3`; 0 where there is none.
using ListedYears = std::array<int, 3>;

/// The calendar years of an audit period of up to three years; of a longer one, the first and the last.
ListedYears listedYears(QDate begin, QDate end);

/// `ctrucks`: the current audit's vehicles, each once, with an "x" in `cyr1` to `cyr3` for the years in which it
/// belonged to the fleet. One that was never deleted belongs to it up to the present year.
Records vehiclesByYear(Store& store, const Context& context, const ListedYears& years, QDate today);

/// `alabel`: one row whose `p1` to `p12` are the headings of those columns of miles.
Records periodLabels(const QString& firstPeriod);

} // namespace ordavo::reports
