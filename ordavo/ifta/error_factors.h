#pragma once

#include "ordavo/core/context.h"

namespace ordavo {
class Store;
}

/// Error factors: by how much the audited miles or gallons of a sample differ from the reported ones. The `update_`
/// functions rebuild all factor rows of the current audit from its surveys; the `create_wted_` ones pool the rows that
/// the auditor has marked into the combined sample period. Each is one transaction.
namespace ordavo::ifta {

constexpr int combinedSamplePeriod = 1000;
/// How many quarters a factor can be posted to.
constexpr int maxQuarterFlags = 20;

Decimal tripFactor(Decimal reported, Decimal audited, Decimal explainedGaps);
Decimal fuelFactor(Decimal reported, Decimal audited);

bool isCombined(const Record& factor);
/// Whether the auditor has marked any of the rows to be applied.
bool anyMarked(const Records& factors);

/// "q1" to "q20": post to the first to twentieth quarter of the audit period.
const std::vector<std::string>& quarterFlags();
/// "year1" to "year3": post to that registration year.
const std::vector<std::string>& yearFlags();
void setFlags(Record& factor, const std::vector<std::string>& flags, bool on);

/// Fuel-tax miles. Miles driven under a trip permit are left out.
void update_error(Store& store, const Context& context);
void create_wted_sp_trips(Store& store, const Context& context);

/// Fuel-tax gallons. With the option `gfuel100aud` the reported gallons are those of the returns, not of the receipts.
void update_fuel_error(Store& store, const Context& context);
void create_wted_sp_fuel(Store& store, const Context& context);

/// Registration miles, trip permits included. An audit's only registration year gives the rows its account and fleet.
void update_error_irp(Store& store, const Context& context);
void create_wted_sp_trips_irp(Store& store, const Context& context);

/// "555-001": how a factor row names the account and fleet of a registration year.
QString accountAndFleet(const Record& year);

} // namespace ordavo::ifta
