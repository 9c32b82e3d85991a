#pragma once

#include <QByteArray>
#include <QString>

#include <map>

namespace cartavel {

/// Dollars a gallon. The tax is part of the retail price.
struct FuelPrice {
    float retail = 0;
    float tax = 0;
};

/// The file `datawprpNew`: a table of 64 taxes and, for each truck stop, its price and which of them it includes.
class PriceFile {
public:
    static constexpr char fileName[] = "datawprpNew";

    /// A file that begins as a price file but is cut short is refused, and marked damaged.
    bool Open(const QString& folder);
    bool IsOpen() const { return !file_.isEmpty(); }
    bool IsDamaged() const { return damaged_; }
    /// 0 when the truck stop has none, and without tax also when its tax is not in the table.
    float price(int tsid, bool exTax) const;
    /// Leaves the tax as it is.
    bool setPrice(int tsid, float retail);

private:
    QString path_;
    QByteArray file_;
    bool damaged_ = false;
};

/// From the prices by truck-stop id. Throws std::out_of_range for more than 63 different taxes.
QByteArray encodePriceFile(const std::map<int, FuelPrice>& prices);

} // namespace cartavel
