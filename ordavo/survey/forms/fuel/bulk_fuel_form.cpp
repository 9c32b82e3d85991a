/*
 * Shows tank balances as entry fields beside a sortable list, both working on the cursor rows_.
 * Leaving a quantity runs balanceTank on the current row, which refills the totals that are only
 * shown. Two things carry over to a new row: appendTank copies the identifying fields of the row
 * before it, and lastEndingInventory_ offers the ending inventory that was left last as the next
 * beginning one.
 */
#include "ordavo/survey/forms/fuel/bulk_fuel_form.h"

#include "ordavo/core/dates.h"
#include "ordavo/survey/bulk_fuel.h"
#include "ordavo/survey/trips.h"
#include "ordavo/ui/grid/grid.h"

namespace ordavo::survey {
namespace {

constexpr auto gallonsMask = "-999,999,999";
// Both the choice shown and the value stored: the list, new rows and the test that opens Other
// Exempt Vehicles must agree on it.
constexpr auto taxPaid = "Tax Paid";
constexpr auto jurisdictionOrder = "sampleperiod, bfjur";

} // namespace

BulkFuelForm::BulkFuelForm(const Opening& opening) : SurveyForm(opening, "Ordavo - Bulk Fuel Survey", "v_if_bulkf") {
    // Set before going to the top, so that the form opens on the first row of this order.
    rows_.setOrder(jurisdictionOrder);
    rows_.top();
    // Built ahead of the list, whose expand button needs it.
    QWidget* details =
        titled("  Bulk Fuel Survey  ", {tankFields(), row({receiptFields(), withdrawalFields()}), stretch});
    QWidget* list = titled("  Survey List  ", {{tankList(), 1}, row({stretch, expandButton(details)})});
    arrange(this, {{row({{list, 1}, details}), 1}, bar_});

    bar_->whileEditing.closeBox = true;
    bar_->steps.append = [this] { appendTank(); };
    bar_->steps.editingStarted = [this] { jurisdiction_->focus(); };
    bar_->steps.mayUndo = [this] { return confirmUndo(); };
    bar_->steps.confirmDelete = [this] { return confirmDeletion(); };
}

FieldGroup* BulkFuelForm::tankFields() {
    auto* group = new FieldGroup(*this, rows_);
    jurisdiction_ = addJurisdiction(*group, "bfjur");
    const ReturnPeriodFields period = addReturnPeriod(*group, "bfquarter");
    // Only warns: the handler leaves the date as it was typed.
    period.box->onLeave([this] {
        if (!goodmonthend(current().date("bfquarter")))
            warn("Invalid month end.", "Please note...");
    });
    Editor* sample = group->box("Sample Period", "sampleperiod", "-999")->onLeave([this] { limitSamplePeriod(); });
    period.picker->onChange([sample] { sample->focus(); });
    group->box("Purchase Date", "purchasedate")->check([this] {
        // An invalid QDate compares as less than a valid one, so it passes this test.
        const bool plausible = current().date("purchasedate") < QDate(2100, 1, 1);
        if (!plausible)
            notice("Invalid date. It must be before 2100.");
        return plausible;
    });

    group->nextColumn();
    addFuelType(*group);
    ListBox* status = group->list("Tax Status", "taxfreeorpaid", choicesOf({taxPaid, "Tax Free"}));
    status->onEnter([status] { status->showPopup(); });
    group->memo("Tank Identifier", "tankid", 2)->widget()->setMaximumWidth(160);
    return group;
}

// Adds a quantity that enters into the balance. Leaving it works out the whole row again, so the
// totals agree whichever quantity was changed. The editor is returned so that callers can attach
// more to it.
Editor* BulkFuelForm::addQuantity(FieldGroup& group, const QString& label, FieldName field) {
    return group.box(label, field, gallonsMask)->onLeave([this] { rows_.edit(balanceTank); });
}

FieldGroup* BulkFuelForm::receiptFields() {
    auto* group = new FieldGroup(*this, rows_, "Inventory");
    addQuantity(*group, "Beginning Inventory", "openinv")->onEnter([this] {
        // Only a new row is filled in, and only while its figure is zero, so an inventory already
        // typed is kept. After a tank was left with 300 gallons at the end, the next new row
        // begins with 300.
        if (rows_.isAppending() && current().number("openinv").isZero())
            rows_.set("openinv", lastEndingInventory_);
    });
    addQuantity(*group, "Bulk Receipts", "bulkrecpts");
    addQuantity(*group, "Other Receipts", "otherrecpt");
    // Has a handler of its own instead of addQuantity's, because leaving it must also remember the
    // figure for the next new row. That happens in an edited row as well as in a new one.
    group->box("Ending Inventory", "closeinv", gallonsMask)->onLeave([this] {
        lastEndingInventory_ = current().number("closeinv");
        rows_.edit(balanceTank);
    });
    group->shown("Gallons Available", "gals_avail", gallonsMask);
    group->shown("( Gain )  /  Loss", "gals_gorl", gallonsMask);
    group->shown("% ( Gain ) /  Loss", "gain_loss", "9999.99");
    return group;
}

FieldGroup* BulkFuelForm::withdrawalFields() {
    auto* group = new FieldGroup(*this, rows_, "Withdrawals");
    addQuantity(*group, "Bulk Use Reported", "bulkuserpt");
    addQuantity(*group, "Bulk Adjusted", "bulkadj");
    group->shown("Bulk Use Audited", "bulkuseaud", gallonsMask);
    addQuantity(*group, "Other Exempt Vehicles", "other_exmp")->enabledWhen([this] {
        return isEditing() && current().text("taxfreeorpaid") == taxPaid;
    });
    addQuantity(*group, "Non-Highway", "nonhwy");
    addQuantity(*group, "Gallons Sold", "gals_sold");
    group->shown("Gallons Used", "gals_used", gallonsMask);
    return group;
}

QWidget* BulkFuelForm::tankList() {
    auto* list =
        new Grid(*this, rows_,
                 {{.heading = "Return Period", .field = "bfquarter", .order = "sampleperiod, bfquarter"},
                  {.heading = "Jurs", .field = "bfjur", .order = jurisdictionOrder},
                  {.heading = "Fuel Type", .field = "fueltype", .width = 7},
                  {.heading = "Gals Gain or Loss", .field = "gals_gorl", .mask = masks::largeNumber, .width = 7},
                  {.heading = "% Gain or Loss", .field = "gain_loss", .mask = "999999.999", .width = 7},
                  {.heading = "Tank ID", .field = "tankid", .order = "sampleperiod, tankid", .width = 12}});
    bar_->steps.moved = [list] { list->setFocus(); };
    return list;
}

void BulkFuelForm::appendTank() {
    // A copy, taken before append() makes the new row the current one; read afterwards, these
    // fields would come from the new row itself.
    const Record previous = current();
    // Fuel type and tax status start from fixed defaults, not from the previous row, and the
    // quantities are not carried over here.
    rows_.append({{"fueltype", defaultFuelType}, {"taxfreeorpaid", taxPaid}});
    for (const FieldName field : {"tankid", "bfquarter", "bfjur", "sampleperiod"})
        rows_.set(field, previous[field]);
}

} // namespace ordavo::survey
