#pragma once

#include "ordavo/survey/forms/fuel/purchase_editor.h"

namespace ordavo::survey {

/// All road purchases of the audit. A new one repeats the sample, fuel, quarter and unit of the current one.
class RoadPurchasesForm : public PurchaseEditor {
public:
    RoadPurchasesForm(const Opening& opening, ZipLookup lookUpZip);

private:
    void orderBy(std::string_view fields) override;
    std::pair<QString, QDate> expectedReturn() const override;
    void refreshing() override;

    void appendPurchase();
    void checkAgainstTrips();
    void deleteNext();

    Decimal numberToDelete_;
};

/// The road purchases of the chosen trip. With the argument "new" it opens on a new one, filled in from the trip.
class TripPurchasesForm : public PurchaseEditor {
public:
    TripPurchasesForm(const Opening& opening, ZipLookup lookUpZip);

private:
    bool start() override;
    void orderBy(std::string_view fields) override;
    std::pair<QString, QDate> expectedReturn() const override;

    const Record trip_;
};

} // namespace ordavo::survey
