/*
 * Builds two editors for road fuel purchases on the shared PurchaseEditor, one over the purchases
 * view of the workspace's context and one over the purchases tied to the chosen trip. Each hangs
 * its own append and editing steps on the bar and tells the base which fuel type and quarter to
 * expect. The first form fills a new row from the current purchase, the second from a trip record
 * read once at construction. They treat gtripid in the context in opposite ways: the first clears
 * it, while the second needs it set before it is opened.
 */
#include "ordavo/survey/forms/fuel/purchase_forms.h"

#include "ordavo/core/error.h"
#include "ordavo/store/views.h"
#include "ordavo/survey/purchases.h"
#include "ordavo/survey/trips.h"
#include "ordavo/survey/unit_order.h"

namespace ordavo::survey {
namespace {

// The error leaves the constructor that called this, so the trip form cannot exist without a trip.
Record chosenTrip(Store& store, const Context& context) {
    if (const std::optional<Record> trip = store.first(Query("if_mlsrv").where("keyid", context.gtripid)))
        return *trip;
    throw Error("No trip has been chosen.");
}

} // namespace

RoadPurchasesForm::RoadPurchasesForm(const Opening& opening, ZipLookup lookUpZip)
    : PurchaseEditor(opening, view("v_if_fuelp", opening.workspace.context()), std::move(lookUpZip)) {
    context().gtripid.clear();
    auto* number = new TextBox(*this, bindVariable(field::number("numbertodelete"), numberToDelete_), "-999");
    number->alwaysEnabled();
    Button* deleteSeveral = rowButton("Delete Next Number of Records", [this] { deleteNext(); });
    // Reads the box itself, not numberToDelete_, so the button follows what is being typed. "3"
    // enables it while there is a current row, "0" or "-2" does not.
    deleteSeveral->enabledWhen([=, this] { return Decimal::leading(number->text()) > 0 && rows_.hasCurrent(); });
    connect(number, &QLineEdit::textChanged, deleteSeveral, [deleteSeveral] { deleteSeveral->refresh(); });
    arrangePages(vendorGroup_, receiptGroup_, {number, deleteSeveral});

    export_->enabledWhen([this] { return !isEditing() && rows_.hasCurrent(); });
    bar_->steps.append = [this] { appendPurchase(); };
    bar_->steps.editingStarted = [this] {
        // While appending, Tab skips a sample period above zero and a fuel type that is not blank,
        // since both were carried over. An existing purchase stops at both.
        setTabStop(samplePeriod_, !rows_.isAppending() || current().number("sampleperiod") <= 0);
        setTabStop(fuelType_, !rows_.isAppending() || current()["fueltype"].isBlank());
        zipCode_->focus();
    };
}

void RoadPurchasesForm::orderBy(std::string_view fields) {
    orderWithPaddedUnits(rows_, fields);
}

std::pair<QString, QDate> RoadPurchasesForm::expectedReturn() const {
    return {current().code("fueltype"), current().date("retperiod")};
}

void RoadPurchasesForm::refreshing() {
    // An adjustment entered from here is about this purchase.
    context().gcodetype = current().text("jurisdict");
    context().gaudcode = "Road Purchase";
    context().ggretperiod = current().date("retperiod");
    context().gaudtext.clear();
    context().gfueltype = current().text("fueltype");
}

void RoadPurchasesForm::appendPurchase() {
    // Checks the purchase that is being left, so it has to come before the append. It only
    // informs: the new row is added whatever the outcome.
    if (context().gchecktrucks)
        checkAgainstTrips();
    const Record previous = current();
    // Without a current purchase there is no fuel type to repeat, so the default is used. The
    // jurisdiction is not repeated but comes from the context.
    rows_.append({{"sampleperiod", previous["sampleperiod"]},
                  {"fueltype", rows_.hasCurrent() ? previous["fueltype"] : defaultFuelType},
                  {"retperiod", previous["retperiod"]},
                  {"unitno", previous["unitno"]},
                  {"jurisdict", context().gownerjur}});
}

void RoadPurchasesForm::checkAgainstTrips() {
    const TripMatch match = checktrucks(store(), current());
    if (match == TripMatch::NoTrip)
        inform("A trip for this truck was not found!", "No trip");
    else if (match == TripMatch::NotInJurisdiction)
        inform("A trip was found, but " + current().code("jurisdict") + " was not part of it", "No Jurisdiction");
}

void RoadPurchasesForm::deleteNext() {
    if (!confirm("Do you want to delete these records?\nFrom the record you are on to the value you selected.",
                 pleaseNote))
        return;
    // Capped at the rows that remain, as subspan must not reach past the end. With 10 rows,
    // position 7 and 5 typed, min(5, 3) removes the rows at 7, 8 and 9.
    const int count = std::min(numberToDelete_.toInt(), rows_.count() - rows_.position());
    runAction([&] {
        for (const Record& purchase : std::span(rows_.rows()).subspan(rows_.position(), count))
            store().remove(purchase);
    });
}

// The trip is read after the base is constructed, because store() and context() come from it.
TripPurchasesForm::TripPurchasesForm(const Opening& opening, ZipLookup lookUpZip)
    : PurchaseEditor(opening, Query("if_fuelp").where("tripkeyid", opening.workspace.context().gtripid),
                     std::move(lookUpZip)),
      trip_(chosenTrip(store(), context())) {
    keepOwnSession();
    arrangePages(receiptGroup_, vendorGroup_, {});
    setTabStop(fuelType_, false);
    bar_->steps.append = [this] {
        rows_.append({{"taxpayerid", trip_["taxpayerid"]},
                      {"fueltype", trip_["fueltype"]},
                      {"retperiod", trip_["tripqtr"]},
                      {"sampleperiod", trip_["sampleperiod"]},
                      {"unitno", trip_["unitno"]},
                      {"jurisdict", context().gownerjur}});
    };
    bar_->steps.editingStarted = [this] { samplePeriod_->focus(); };
}

bool TripPurchasesForm::start() {
    PurchaseEditor::start();
    // The new row is started first, since the edit writes the trip's description into the current
    // record.
    if (argument("new").flag()) {
        bar_->startNew();
        rows_.edit([this](Record& purchase) { describeTrip(purchase, trip_); });
    }
    return true;
}

void TripPurchasesForm::orderBy(std::string_view fields) {
    rows_.setOrder(fields);
}

// Taken from the trip, so the answer is the same whichever purchase is current.
std::pair<QString, QDate> TripPurchasesForm::expectedReturn() const {
    return {trip_.text("fueltype"), trip_.date("tripqtr")};
}

} // namespace ordavo::survey
