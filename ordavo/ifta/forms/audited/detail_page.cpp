/*
 * Puts a list of returns beside the figures of the current return, with the current jurisdiction
 * line below them. The blocks are bound to two cursors of the shared form, quarters and
 * quarterLines, so a move of either changes what the boxes stand for. Boxes from shown() are
 * read-only, while those from entered() commit their cursor on a change; table() arranges both
 * under headings. The step and browse buttons work on the same cursors, not on the widgets.
 */
#include "ordavo/ifta/forms/audited/detail_page.h"

#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/field_group.h"
#include "ordavo/ui/grid/grid.h"

#include <QGridLayout>
#include <QLabel>

namespace ordavo::ifta {
namespace {

constexpr int gapAfterTable = 16;
constexpr int cellWidthInDigits = 15;

// A row may hold fewer cells than there are headings; the places after its last cell stay blank.
struct TableRow {
    QString caption;
    std::vector<QWidget*> cells; ///< Null leaves one empty.
};

QLayout* table(const QStringList& headings, const std::vector<TableRow>& rows) {
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    int column = 0;
    for (const QString& heading : headings)
        grid->addWidget(new QLabel(heading), 0, ++column, Qt::AlignCenter);
    // After the loop, column equals the number of headings, so column + 1 is the first free one.
    // It takes the spare width, which keeps the cells packed to the left, and stays at least as
    // wide as the gap.
    grid->setColumnStretch(column + 1, 1);
    grid->setColumnMinimumWidth(column + 1, gapAfterTable);
    int line = 0;
    for (const auto& [caption, cells] : rows) {
        grid->addWidget(new QLabel(caption.trimmed()), ++line, 0);
        for (int place = 0; place < int(cells.size()); ++place) {
            // A null cell is skipped but its place still counts: the net due comes after three
            // nulls and so lands in column 4, under the last heading.
            if (QWidget* cell = cells[place]) {
                // The width follows the cell's own font, so 15 digits fit whatever font size is
                // set, and the cells of a column line up.
                cell->setFixedWidth(cell->fontMetrics().horizontalAdvance(u'0') * cellWidthInDigits);
                grid->addWidget(cell, line, place + 1);
            }
        }
    }
    return grid;
}

} // namespace

DetailPage::DetailPage(AuditedForm& form) : AuditedPage(form) {
    auto* list = new Grid(form, form.quarters, {{"Return period", "retperiod"}, {"Fuel type", "fueltype"}});
    // The list keeps its width and grows only in height, which leaves the width of a larger window
    // to the blocks on the right.
    list->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    QLayout* browsing = row({stepButton("&Prev", form.quarters, -1)->tip("Previous Quarter Period"),
                             stepButton("&Next", form.quarters, 1)->tip("Next Quarter Period")});
    QLayout* commands =
        row({browseButton("Jur Tax. Miles", "ifta2b")->tip("Browse Mileage"),
             browseButton("Jur Paid Fuel", "ifta2bx")->tip("Browse Fuel"), stretch, form.computeButton()});
    fill(row({column({{list, 1}, browsing}), {column({quarterBlock(), jurisdictionBlock(), stretch, commands}), 1}}));
}

// Only the MPG override can be typed in; the other figures, the audited totals among them, are
// read-only. The reported row stops after three cells and leaves the place under the override
// blank.
QWidget* DetailPage::quarterBlock() {
    Cursor& quarter = audited_.quarters;
    auto* which = new FieldGroup(audited_, quarter);
    which->shown("Return period", "retperiod");
    which->shown("Fuel type", "fueltype");
    QLayout* figures = table(
        {"Total Miles", "Total Fuel", "MPG", "MPG Override"},
        {{"Reported", {shown(quarter, "qtotmiles"), shown(quarter, "qtotgals"), shown(quarter, "qavempg", mpgMask)}},
         {"Audited",
          {shown(quarter, "aqtotmiles"), shown(quarter, "aqtotgals"), shown(quarter, "aqavempg", mpgMask),
           entered(quarter, "revmpg", mpgMask)}}});
    return titled("  Quarter Information  ", {row({{figures, 1}, column({stretch, which})})});
}

// Every box here is bound to the current line, so one step moves the totals and the adjustment
// table together.
QWidget* DetailPage::jurisdictionBlock() {
    Cursor& line = audited_.quarterLines;
    QLayout* browsing = row({caption("Jurisdiction"), shown(line, "jurisdict", {}),
                             stepButton("Pre&v", line, -1)->tip("Previous Jurisdiction"),
                             stepButton("Ne&xt", line, 1)->tip("Next Jurisdiction"), stretch});
    auto* totals = new FieldGroup(audited_, line);
    totals->shown("Rep. Total Miles", "totmiles", wholeMask);
    totals->shown("Aud. Total Miles", "atotmiles", wholeMask);
    totals->shown("Rep. Total Gals", "totgals", wholeMask);
    totals->shown("Aud. Total Gals", "atotgals", wholeMask);
    totals->shown("Rep. Tax Free Gals", "taxfreegals", wholeMask);
    totals->shown("Aud. Tax Free Gals", "ataxfreegals", wholeMask);
    return titled("  Jurisdiction Information  ",
                  {browsing, row({{adjustmentTable(), 1}, column({stretch, totals, stretch})})});
}

QLayout* DetailPage::adjustmentTable() {
    Cursor& line = audited_.quarterLines;
    // Worked out from the current line, not read from a field: 120.00 audited against 100.00
    // reported gives 20.00 due, and 80.00 audited gives a credit of -20.00. The captured reference
    // is to the form's cursor, so it stays valid after this method returns.
    const auto netRoadTaxDue = [&line] {
        return line.current().number("atottaxpaid") - line.current().number("tottaxpaid");
    };
    auto* netDue = new TextBox(audited_, bindShown(field::number("netroadtaxdue", 2), netRoadTaxDue), masks::currency);
    return table({"Jurs Miles", "Jurs Fuel", "Tax Rate", "Tax or (Credit)"},
                 {{"Tax Return",
                   {shown(line, "taxmiles"), shown(line, "paidgals"), shown(line, "taxrate", "9.9999"),
                    shown(line, "tottaxpaid", masks::currency)}},
                  {"Error Factor", {entered(line, "milesadj", factorMask), entered(line, "fueladj", factorMask)}},
                  {"Error Factor * Reported", {shown(line, "audmiles"), shown(line, "audfuel")}},
                  {"Isolated Adjustment", {entered(line, "audaddmile"), entered(line, "audaddfuel")}},
                  {"Missing Mile Error Factor", {entered(line, "mmileperc", factorMask)}},
                  {"Missing Mile Adjustment", {shown(line, "mmileadj")}},
                  {"  Audited  ",
                   {entered(line, "ataxmiles"), entered(line, "apaidgals"), nullptr,
                    entered(line, "atottaxpaid", masks::currency)}},
                  {"Net Due (Credit)", {nullptr, nullptr, nullptr, netDue}}});
}

// A caller that names no mask gets wholeMask; one that passes {}, as the jurisdiction does, goes
// without it.
QWidget* DetailPage::shown(Cursor& cursor, FieldName field, const QString& mask) {
    return (new TextBox(audited_, bindField(cursor, field), mask))->Editor::readOnly()->widget();
}

// The change is committed at once and through the cursor the field belongs to, so a box on the
// return does not commit the lines, nor the reverse.
QWidget* DetailPage::entered(Cursor& cursor, FieldName field, const QString& mask) {
    return (new TextBox(audited_, bindField(cursor, field), mask))->onChange([&cursor] { cursor.commit(); })->widget();
}

Button* DetailPage::stepButton(const QString& caption, Cursor& cursor, int step) {
    return new Button(audited_, caption, [this, &cursor, step] {
        // The target must lie between 0 and count - 1. With four rows, a step of 1 from position 3
        // gives 4 and brings the notice instead of a move; with no rows every step ends in the
        // notice.
        if (const int position = cursor.position() + step; position >= 0 && position < cursor.count())
            cursor.moveTo(position);
        else
            audited_.notice(step > 0 ? "End of File" : "Top of File");
    });
}

Button* DetailPage::browseButton(const QString& caption, const QString& formName) {
    return new Button(audited_, caption, [this, formName] {
        // The context must carry the return period before the form opens, since it is set nowhere
        // else on this page.
        audited_.context().gquarterid = audited_.quarters.current().date("retperiod");
        // Taken before the other form opens and set again afterwards, so the auditor comes back to
        // the same line even if the cursor has moved meanwhile.
        const int position = audited_.quarterLines.position();
        audited_.openWithEditsStored(formName);
        audited_.quarterLines.moveTo(position);
    });
}

} // namespace ordavo::ifta
