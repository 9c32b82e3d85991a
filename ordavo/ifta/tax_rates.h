#pragma once

#include "ordavo/core/record.h"

#include <map>
#include <optional>

namespace ordavo {
class Store;
}

namespace ordavo::ifta {

/// Dollars a gallon.
struct Rates {
    Decimal tax;
    Decimal surtax;
};

void setRates(Record& line, Rates rates);

/// Looks rates up in `iftataxes`. It reads a quarter's rates when first asked for one, so it is made for one action.
class RateTable {
public:
    explicit RateTable(Store& store) : store_(store) {}

    /// The first row for that quarter end, jurisdiction and fuel; the texts are compared as codes.
    std::optional<Rates> find(QDate returnPeriod, const QString& jurisdiction, const QString& fuelType);

    /// Gives a line without a tax rate the table's two rates, if it has them. Any other line keeps its own.
    void fillMissing(Record& line, QDate returnPeriod, const QString& fuelType);
    /// The same for the line's own return period and fuel type.
    void gettaxratesjrtax(Record& line) { fillMissing(line, line.date("retperiod"), line.text("fueltype")); }

private:
    using QuarterRates = std::map<std::pair<QString, QString>, Rates>;

    const QuarterRates& ofQuarter(QDate returnPeriod);

    Store& store_;
    std::map<QDate, QuarterRates> quarters_;
};

} // namespace ordavo::ifta
