/*
 * Finds fuel tax rates by quarter end, jurisdiction and fuel, and puts them on lines. Each quarter
 * is read from the store once and kept in quarters_ as long as the table lives, so later changes
 * to iftataxes go unseen by it.
 */
#include "ordavo/ifta/tax_rates.h"

#include "ordavo/core/jurisdiction_codes.h"
#include "ordavo/core/text.h"
#include "ordavo/store/store.h"

namespace ordavo::ifta {

void setRates(Record& line, Rates rates) {
    line.set({{"taxrate", rates.tax}, {"surtaxrate", rates.surtax}});
}

std::optional<Rates> RateTable::find(QDate returnPeriod, const QString& jurisdiction, const QString& fuelType) {
    // Imported names that are not known are kept without a code; they are no line's rates.
    if (jurisdiction.trimmed().isEmpty())
        return std::nullopt;
    const QuarterRates& rates = ofQuarter(returnPeriod);
    auto found = rates.find({normalized(jurisdiction), normalized(fuelType)});
    // The other code is tried just when the first one finds nothing.
    if (const QString other = otherCode(jurisdiction); found == rates.end() && !other.isEmpty())
        found = rates.find({other, normalized(fuelType)});
    return found == rates.end() ? std::nullopt : std::optional(found->second);
}

void RateTable::fillMissing(Record& line, QDate returnPeriod, const QString& fuelType) {
    // The tax rate alone decides: a line with a zero tax rate has its surtax rate replaced as
    // well.
    if (!line.number("taxrate").isZero())
        return;
    if (const std::optional<Rates> rates = find(returnPeriod, line.text("jurisdict"), fuelType))
        setRates(line, *rates);
}

const RateTable::QuarterRates& RateTable::ofQuarter(QDate returnPeriod) {
    if (const auto known = quarters_.find(returnPeriod); known != quarters_.end())
        return known->second;
    QuarterRates rates;
    store_.forEach(Query("iftataxes").where("qtrenddt", returnPeriod).only({"stcd", "fueltyp", "taxamt", "surtaxamt"}),
                   [&](const Record& row) {
                       rates.try_emplace({row.code("stcd"), row.code("fueltyp")},
                                         Rates{row.number("taxamt"), row.number("surtaxamt")});
                   });
    // A quarter without rows is kept as an empty map, so it is not queried again. References into
    // a std::map survive later insertions, so the returned one stays good.
    return quarters_[returnPeriod] = std::move(rates);
}

} // namespace ordavo::ifta
