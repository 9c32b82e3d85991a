/*
 * Builds the tabs that adjust miles, fuel and miles per gallon, and those that apply one rate to
 * every line. The mileage and fuel tabs are two views of the same cursor over all lines, so they
 * share its order and position. Changes to all lines go through changeAllLines(), which stores
 * pending edits, rereads the lines, assigns the values and recomputes. The miles per gallon tab
 * works on the quarters instead.
 */
#include "ordavo/ifta/forms/audited/adjustments_page.h"

#include "ordavo/ifta/audited_line.h"
#include "ordavo/ifta/forms/audited/line_grid.h"
#include "ordavo/ifta/forms/audited/sheets.h"
#include "ordavo/ifta/forms/masks.h"
#include "ordavo/ifta/forms/texts.h"
#include "ordavo/print/sheets/export.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/field_group.h"

namespace ordavo::ifta {
namespace {

// Both orders begin with the fuel type, so clicking the QTR or Jur heading regroups the lines
// within each fuel and does not mix fuels.
const std::string byQuarter = "fueltype, retperiod, jurisdict";
const std::string byJurisdiction = "fueltype, jurisdict, retperiod";

const QString beforeFactor = "The isolated adjustments before the error factor";
const QString afterFactor = "The isolated adjustments after the error factor";

// A read-only figure with a total below it; whole numbers unless another mask is given.
Column summed(const QString& heading, const char* field, const QString& mask = wholeMask) {
    return {.heading = heading, .field = field, .mask = mask, .total = true};
}

// An isolated adjustment is typed by the user and totalled. Its heading is the same before and
// after the error factor, so the tip is what tells the two columns apart.
Column isolated(const char* field, const QString& tip) {
    return {.heading = "Isolated Adj.", .field = field, .mask = wholeMask, .editable = true, .total = true, .tip = tip};
}

} // namespace

AdjustmentsPage::AdjustmentsPage(AuditedForm& form) : AuditedPage(form) {
    // Set before the grids are built, as they all show this cursor.
    form.allLines.setOrder(byQuarter);
    form.allLines.top();
    auto* pages = new Pages(form);
    pages->addPage("Mileage Adjustment", {mileage()});
    pages->addPage("Fuel Adjustment", {fuel()});
    pages->addPage("MPG Adjustment", {milesPerGallon()});
    pages->addPage("Adjust by Range", {byRange(), stretch});
    auto* post = new Button(form, "&Post Adjustments...", [this] {
        // The other form may change the adjustments in the store. Once it returns, the empty
        // assignment list changes no field itself but still makes changeAllLines() reread and
        // recompute the lines.
        audited_.openWithEditsStored("audtrack2");
        changeAllLines({});
    });
    fill(column({{pages, 1}, row({post, stretch, form.computeButton()})}));
}

// Puts the columns that identify a line in front of the given figures, so that the mileage and
// fuel tabs begin alike and sort by the same two orders.
QWidget* AdjustmentsPage::lineGrid(const Columns& figures) {
    Columns columns{{"Fuel Type", "fueltype"},
                    {.heading = "QTR", .field = "retperiod", .order = byQuarter},
                    {.heading = "Jur", .field = "jurisdict", .order = byJurisdiction}};
    columns.insert(columns.end(), figures.begin(), figures.end());
    return (new LineGrid(audited_, audited_.allLines, columns))->recomputeOnArrival()->preferRows(14);
}

// The columns follow the calculation from left to right: reported miles, adjustment before the
// factor, the factor, adjustment after it, missing miles, audited miles.
QLayout* AdjustmentsPage::mileage() {
    QWidget* list = lineGrid({summed("Jurs Miles", "taxmiles"),
                              isolated("misobefore", beforeFactor),
                              {"Error Factor", "milesadj", factorMask},
                              summed("Net Adj.", "audmiles"),
                              isolated("audaddmile", afterFactor),
                              entryColumn("MM Factor", "mmileperc", factorMask),
                              summed("MM Adj.", "mmileadj"),
                              summed("Aud Tax Miles", "ataxmiles"),
                              summed("Aud Tot Miles", "atotmiles")});
    // The exported fields are listed apart from the grid's columns, so a column added to the grid
    // does not reach the export unless it is named here too.
    Button* excel = exportButton("Export Audit Info. to Excel...",
                                 {"fueltype", "retperiod", "jurisdict", "taxmiles", "misobefore", "milesadj",
                                  "audmiles", "audaddmile", "mmileperc", "ataxmiles", "atotmiles"});
    // Edits are stored first, so that the form opened here reads the figures as they stand on
    // screen.
    auto* review =
        new Button(audited_, "Review Total Miles Information...", [this] { audited_.openWithEditsStored("totmiles"); });
    return column({{list, 1},
                   row({excel, stretch, caption("Before factor:"), clearButton("misobefore", beforeFactor),
                        caption("After factor:"), clearButton("audaddmile", afterFactor), stretch, review})});
}

// The fuel counterpart of mileage(), with its own pair of isolated columns; clearing one of them
// leaves the mileage adjustments alone.
QLayout* AdjustmentsPage::fuel() {
    QWidget* list = lineGrid({summed("Paid Gallons", "paidgals"),
                              isolated("fisobefore", beforeFactor),
                              {"Error Factor", "fueladj", factorMask},
                              summed("Adjustment", "audfuel", gallonsMask),
                              isolated("audaddfuel", afterFactor),
                              summed("Audited Paid Gals", "apaidgals"),
                              summed("Aud Tot Gals", "atotgals")});
    Button* excel = exportButton("Export Fuel Adj. Info. to Excel...",
                                 {"fueltype", "retperiod", "jurisdict", "paidgals", "fisobefore", "fueladj", "audfuel",
                                  "audaddfuel", "apaidgals", "atotgals"});
    return column({{list, 1},
                   row({excel, stretch, caption("Before factor:"), clearButton("fisobefore", beforeFactor),
                        caption("After factor:"), clearButton("audaddfuel", afterFactor), stretch})});
}

// One row per fuel and quarter, with no jurisdiction. It uses a plain grid, without the
// recomputing on arrival that lineGrid() asks for.
QLayout* AdjustmentsPage::milesPerGallon() {
    auto* list = new Grid(audited_, audited_.quarters,
                          {{"Fuel Type", "fueltype"},
                           {.heading = "QTR", .field = "retperiod", .order = "fueltype, retperiod"},
                           {"Reported MPG", "qavempg", mpgMask},
                           {"Audited MPG", "aqavempg", mpgMask},
                           entryColumn("MPG Override", "revmpg", mpgMask),
                           entryColumn("QTR Penalty", "aqpenalty", "-999,999,999.999")});
    auto* excel = new Button(audited_, "Export to Excel", [this] { excelmpgadj(audited_, audited_.quarters); });
    return column({{list, 1}, row({excel, stretch})});
}

QLayout* AdjustmentsPage::byRange() {
    // Bound to a member and not to a record: the typed rate changes no line until Update is
    // pressed.
    auto* rate = new TextBox(audited_, bindVariable(field::number("missmileadj", 5, 4), missmileadj_), factorMask);
    // Overwrites the missing miles factor of every line, including factors typed one by one. With
    // 0.05 entered, each line gets 0.05 in mmileperc and is then recomputed.
    auto* postRate = new Button(audited_, "Update", [this] { changeAllLines({{"mmileperc", missmileadj_}}); });
    auto* penalty = new TextBox(audited_, bindField(audited_.audit, "penrate"), "999");
    // The penalty rate belongs to the audit record, so this commits that record and leaves the
    // lines as they are.
    auto* postPenalty = new Button(audited_, "Update", [this] { audited_.audit.commit(); });
    auto* byOdometer = new Button(audited_, "Update", [] {});
    byOdometer->setEnabled(false);
    return column(
        {titled(
             "Apply Unassigned Missing Miles Error Factor",
             {row({rate,
                   {caption(" Will post this adj. rate to missing miles error factor for all jurs in all quarters..."),
                    1},
                   postRate})}),
         titled("Late Filing Penalty",
                {row({caption("Flat Rate Penalty"),
                      penalty,
                      caption("Example  10 percent"),
                      {caption(" Will post this penalty rate x amount due to  for all jurs in all quarters..."), 1},
                      postPenalty})}),
         titled(QString(odometerOption).replace("&", "&&"),
                {row({{caption("Adjustment is determined on the Tax Computation Screen"), 1}, byOdometer})})});
}

// Sets the one given column to 0 on all lines, after confirmation. For misobefore, the isolated
// miles before the factor go to 0 while audaddmile keeps its values.
Button* AdjustmentsPage::clearButton(FieldName column, const QString& tip) {
    // The column is copied into the handler, which runs long after this function has returned.
    auto* button = new Button(audited_, "Clear Isolated Adj", [this, column] {
        if (audited_.confirm("Do you want to delete all isolated adjustments?", deletionTitle))
            changeAllLines({{column, 0}});
    });
    return button->tip(tip);
}

Button* AdjustmentsPage::exportButton(const QString& caption, const std::vector<std::string>& fields) {
    // The rows are taken when the button is clicked, not when it is built.
    return new Button(audited_, caption,
                      [this, fields] { print::exportFields(audited_, fields, audited_.allLines.rows()); });
}

// The value list may be empty, which means recompute only.
void AdjustmentsPage::changeAllLines(Assignments values) {
    audited_.work("Processing, please wait.", [&](const StatusLine&) {
        // The order matters: work() has already committed pending edits, so rereading the lines
        // here does not lose them, and it brings in what other forms have stored.
        audited_.allLines.refresh();
        audited_.allLines.updateAll([&](Records& lines) {
            for (Record& line : lines)
                line.set(values);
            // Runs once, after the loop, so that it sees the new values on all lines and not a
            // mixture of old and new.
            recomputeAll(lines);
        });
    });
}

} // namespace ordavo::ifta
