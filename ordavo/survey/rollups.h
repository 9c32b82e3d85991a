#pragma once

#include "ordavo/core/context.h"

#include <span>

namespace ordavo {
class Store;
}

/// Roll-ups: the surveyed miles or gallons, reported against audited, listed or summed in sixteen ways.
namespace ordavo::survey {

enum class RollupKey { Fuel, SamplePeriod, Unit, TripDate, TripNumber, Jurisdiction, ReturnPeriod };

struct RollupView {
    int number;        ///< 0 lists every line instead of summing.
    const char* group; ///< The label of its group of buttons.
    const char* button;
    std::vector<RollupKey> keys; ///< Sorted by, and grouped by, in this order.

    bool isDetails() const { return number == 0; }
    bool has(RollupKey key) const;
    /// Whether it sums parts of trips, by jurisdiction or return period, rather than whole ones.
    bool splitsTrips() const { return has(RollupKey::Jurisdiction) || has(RollupKey::ReturnPeriod); }
};

/// Details first, then group by group.
std::span<const RollupView> rollupViews();

/// A trip, a trip's jurisdiction row or a purchase, as far as roll-ups look at it.
struct RollupLine {
    QString fuelType;
    int samplePeriod = 0;
    QString unit;
    QDate tripDate;
    QString tripNumber;
    QString jurisdiction;
    QDate returnPeriod;
    Decimal reported, audited;
};
using RollupLines = std::vector<RollupLine>;

// The stored lines of the current audit.
RollupLines tripLines(Store& store, const Context& context);
RollupLines jurisdictionLines(Store& store, const Context& context);
RollupLines purchaseLines(Store& store, const Context& context);

/// `v_tmp`: `fueltype`, `sp`, `unitno`, `tdate`, `tripno`, `jur`, `ret`, then reported `mrep` and audited `maud`.
const TablePtr& rollupTable();
FieldName rollupField(RollupKey key);

/// The view's rows, of which only its keys and the two quantities mean anything. Fuel types that differ only in case
/// are one; other texts group and sort exactly, by character code.
Records rollUp(const RollupLines& lines, const RollupView& view);

} // namespace ordavo::survey
