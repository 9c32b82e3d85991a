/*
 * Builds the details and list pages for road purchases and attaches the checks that run as fields
 * are left. The constructor fills the vendor and receipt groups but leaves their placing to
 * arrangePages, so that a derived class can choose their order. Sorting and the return to check
 * against also come from the derived class, through orderBy and expectedReturn. The handlers that
 * alter a purchase go through rows_, to which the fields and the list are both bound, while the
 * check for reported miles also leaves its jurisdiction and period in the shared context.
 */
#include "ordavo/survey/forms/fuel/purchase_editor.h"

#include "ordavo/core/dates.h"
#include "ordavo/survey/forms/sheets.h"
#include "ordavo/survey/purchases.h"
#include "ordavo/survey/quarter_lines.h"
#include "ordavo/survey/trips.h"
#include "ordavo/ui/grid/grid.h"

#include <QGuiApplication>

namespace ordavo::survey {
namespace {

constexpr auto gallonsMask = "-99,999,999.99";
constexpr auto quarterOrder = "retperiod, fueltype, unitno";

/// Whether the field is being left with Tab or Enter, so that the form may say where the focus goes next.
bool isLeftForward(const Editor& field) {
    // Shift is taken to mean Shift+Tab, which goes back; without this test the caller would send
    // the user forward again. The field must still have the focus when this is asked.
    return field.widget()->hasFocus() && !(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier);
}

} // namespace

// The query is captured by value, because the function that returns it may run after the caller's
// reference has gone. The groups can be built in the initializers since rows_ belongs to the base
// class and exists by then.
PurchaseEditor::PurchaseEditor(const Opening& opening, const Query& purchases, ZipLookup lookUpZip)
    : SurveyForm(opening, "Ordavo - Road Purchases", "v_if_fuelp", [purchases] { return purchases; }),
      vendorGroup_(new FieldGroup(*this, rows_, "Vendor")), receiptGroup_(new FieldGroup(*this, rows_, "Receipt")),
      lookUpZip_(std::move(lookUpZip)) {
    addVendorFields();
    addReceiptFields();
    export_ = new Button(*this, "Export Fuel Info. to Excel...", [this] { fuelpur(*this, rows_.rows()); });
    bar_->whileEditing.closeBox = true;
    bar_->steps.mayUndo = [this] { return confirmUndo(); };
    bar_->steps.confirmDelete = [this] { return confirmDeletionFirmly(); };
}

void PurchaseEditor::arrangePages(FieldGroup* first, FieldGroup* second, Placements listCommands) {
    auto* comments = new MemoBox(*this, bindField(rows_, "fpcomments"));
    // Comments can be typed without starting an edit, so a change made while browsing has to be
    // committed by this handler.
    comments->alwaysEnabled()->onChange([this] { commitIfBrowsing(); });
    // Bound to the context and not to a purchase, so the choice holds for whatever else reads the
    // same context.
    auto* checkTrucks =
        new CheckBox(*this, bindVariable(field::logical("gchecktrucks"), context().gchecktrucks), "Chk. Trucks? ");
    checkTrucks->alwaysEnabled();

    auto* category = new ListBox(*this, bindField(rows_, "cattype"), categories("examsc"));
    // The last field of the page: going forward from it leads to the Add button, ready for the
    // next purchase, while going back is left alone.
    category->onLeave([this, category] {
        if (isLeftForward(*category))
            bar_->cmdAdd->setFocus();
    });

    auto* pages = new Pages(*this);
    pages->addPage("  Road Purchase Details  ",
                   {row({{first, 1}, {second, 1}, column({gallonFields(), titled(" Fuel Adjustments ", {category})})}),
                    {titled("  Comments  ", {comments}), 1},
                    row({checkTrucks, caption("Change the option for now."), stretch, export_,
                         browsingButton("Roll&ups - Audited", [this] { openForm("if_rollupf2a"); })})},
                   [this] { showDetailsPage(); });
    QWidget* list = purchaseList();
    pages->addPage("List", {{list, 1}, row({countBox(*this, "Item Count", rows_), stretch, row(listCommands)})},
                   [=, this] { showListPage(list); });
    arrange(this, {{pages, 1}, bar_});
}

// Sorting waits until here because orderBy is pure virtual and must not be called from this
// class's constructor, when the derived part does not exist yet. Going to the top comes after it,
// so that the first row is the first in the new order.
bool PurchaseEditor::start() {
    orderBy(quarterOrder);
    rows_.top();
    return SurveyForm::start();
}

void PurchaseEditor::addVendorFields() {
    zipCode_ = vendorGroup_->box("Zip Code", "zipcode", masks::zipCode);
    zipCode_->onLeave([this] { placeZipCode(); });
    jurisdiction_ = addJurisdiction(*vendorGroup_, "jurisdict");
    addNameBox("City", "city", "city", "cityname");
    addNameBox("Vendor Name", "name", "vendor", "vendorname");
}

// Adds a box that searches the names in a table and, when left, hands the typed text to learnName
// for that table. The handler keeps the table and nameField pointers, not copies of the text, so
// pass string literals or strings that outlive the form.
void PurchaseEditor::addNameBox(const QString& label, FieldName field, const char* table, const char* nameField) {
    auto* box =
        new SearchBox(*this, bindField(rows_, field), openCursor(table, Query(table).orderBy(nameField)), nameField);
    box->onLeave([=, this] { learnName(store(), table, nameField, current().text(field)); });
    vendorGroup_->add(label, box);
}

void PurchaseEditor::addReceiptFields() {
    FieldGroup& group = *receiptGroup_;
    samplePeriod_ = group.box("Sample Period", "sampleperiod", "-999");
    fuelType_ = addFuelType(group);
    const ReturnPeriodFields period = addReturnPeriod(group, "retperiod");
    period.box->onLeave([this] { checkReturnPeriod(); });
    Editor* date = group.box("Date", "datepur")->onLeave([this] { rows_.edit(noteMissingDate); });
    // Choosing a period from the picker moves on to the date, so the date box has to exist before
    // this handler is attached.
    period.picker->onChange([date] { date->focus(); });
    group.box("Unit Number", "unitno");
    group.box("Odometer", "odomread", "9,999,999")->check([this] {
        const bool plausible = current().number("odomread") >= 0;
        if (!plausible)
            notice("Invalid odometer. It cannot be negative.");
        return plausible;
    });
    group.box("Document No.", "documentno")->onLeave([this] { checkDocumentNumber(); });
}

FieldGroup* PurchaseEditor::gallonFields() {
    auto* group = new FieldGroup(*this, rows_, "Fuel");
    group->box("Price Per Gallon", "pricepergallon", "-999.999");
    TextBox* liters = group->box("Liters", "liters", "-999,999.99");
    TextBox* reported = group->box("Taxpaid Gallons Reported", "nogallons", gallonsMask);
    TextBox* audited = group->box("Taxpaid Gallons Audited", "nogalaud", gallonsMask);
    TextBox* shortfall = group->shown("Difference", difference("nogalaud", "nogallons", 2), gallonsMask);
    setTabStop(group->box("Tax Free Gallons Audited", "taxfreegal", gallonsMask), false);
    setTabStop(liters, false);

    // The flag is captured by reference and read straight after edit(), so it relies on the
    // function having run by then; if it has not, the flag stays false. After a conversion, going
    // forward skips the reported gallons and lands on the audited ones.
    liters->onLeave([=, this] {
        bool converted = false;
        rows_.edit([&](Record& purchase) { converted = convertLiters(purchase); });
        if (converted && isLeftForward(*liters))
            audited->focus();
    });
    audited->onLeave([this] { rows_.edit(spreadTotalPrice); });
    // Decided once, as the page is built: a later change of gfuel100aud does not reach a form that
    // is already open. purchaseList() hides the matching two columns.
    for (QWidget* box : {reported, shortfall})
        group->setRowVisible(box, !context().gfuel100aud);
    return group;
}

QWidget* PurchaseEditor::purchaseList() {
    // Makes a column whose heading sorts through the virtual orderBy, so the derived class decides
    // how the order is applied. The click handler keeps the string_view itself, so the order must
    // be a literal or other text that outlives the list.
    const auto sorting = [this](const QString& heading, const char* field, std::string_view order) {
        return Column{.heading = heading, .field = field, .headingClicked = [=, this] { orderBy(order); }};
    };
    auto* list = new Grid(*this, rows_,
                          {sorting("Quarter", "retperiod", quarterOrder),
                           sorting("Fuel Type", "fueltype", "fueltype, retperiod, unitno"),
                           sorting("Pur Date", "datepur", "datepur, unitno"),
                           sorting("Unit No", "unitno", "unitno, retperiod, datepur"),
                           {"Odometer", "odomread", "999,999"},
                           sorting("Jur", "jurisdict", "jurisdict, retperiod, unitno"),
                           {"Tax Paid Rpt", "nogallons", "999,999"},
                           {"Tax Paid Aud", "nogalaud", "999,999"},
                           differenceColumn("Diff", "nogalaud", "nogallons", "999,999.99"),
                           {.heading = "City", .field = "city", .fitsLongList = true},
                           {"Doc. #", "documentno"},
                           sorting("SP", "sampleperiod", "sampleperiod, retperiod, fueltype, unitno"),
                           {"Name", "name"}});
    // The computed column is found by the field name "difference", which has to agree with the one
    // that differenceColumn gives it.
    for (const FieldName field : {"nogallons", "difference"})
        list->setColumnHidden(list->columnOf(field), context().gfuel100aud);
    // Rows can also be moved through while the details page is in front; the focus then stays
    // there, since the list is hidden.
    bar_->steps.moved = [list] {
        if (list->isVisible())
            list->setFocus();
    };
    return list;
}

// Fills in city and jurisdiction from the zip code, replacing what they held. Tab then passes over
// the jurisdiction, and stops there again once a code is not found.
void PurchaseEditor::placeZipCode() {
    constexpr int zipLength = 5;
    const QString zip = current().text("zipcode").trimmed();
    // Both conditions must hold before the lookup is called, since it may be an empty function.
    // "12345-6789" is looked up as "12345"; "1234" is too short and changes neither field.
    const auto place = zip.size() >= zipLength && lookUpZip_ ? lookUpZip_(zip.left(zipLength)) : std::nullopt;
    if (place)
        rows_.set({{"city", place->city},
                   {"jurisdict",
                    codeAsReported(store(), context().gauditid, current().date("retperiod"), place->jurisdiction)}});
    setTabStop(jurisdiction_, !place);
}

void PurchaseEditor::checkReturnPeriod() {
    const Record audit = taxpayer();
    // Both ends belong to the audit: if it runs from 2020-01-01 to 2022-12-31, a period of
    // 2022-12-31 passes and one of 2023-03-31 brings the warning.
    if (const QDate period = current().date("retperiod");
        period < audit.date("audbegpd") || period > audit.date("audendpd"))
        warn(outsideAuditPeriods, pleaseNote);
    // Runs whatever the dates showed, so leaving the period once can bring two warnings.
    chknojur();
}

// Warns if the purchase's jurisdiction has no reported line for the expected fuel type and period.
// It also sets gjur and gretperiod in the context, even when the line is found, so a caller must
// expect both to change.
void PurchaseEditor::chknojur() {
    // The derived class supplies these, so they need not be the fuel type and period of the
    // purchase itself.
    const auto [fuelType, period] = expectedReturn();
    context().gjur = current().code("jurisdict");
    context().gretperiod = period;
    if (!hasReportedLine(store(), context(), context().gjur, fuelType, period))
        warn("No reported miles for this " + context().gjur + " " + fuelType + " " + dateText(period),
             "Please note...");
}

// Gives the other purchase's quarter and date so that the user can find it. This is only a
// warning: the document number stays as typed.
void PurchaseEditor::checkDocumentNumber() {
    if (const std::optional<Record> other = findDuplicate(store(), current())) {
        warn("Duplicate found... Qtr. Ending " + dateText(other->date("retperiod")) + "  Date Pur. " +
                 dateText(other->date("datepur")),
             "Please Check...");
    }
}

} // namespace ordavo::survey
