/*
 * Imports a rate file into the tax table and shows two tables of rates. In the import form a
 * button leads to choosing a file, whose name must yield a quarter end before anything is read;
 * the import then runs as one guarded action that drives the progress bar, and its result becomes
 * the outcome text. The table forms put a grid over a cursor. In the first of them the selection
 * fields and the cursor's query share the same three members, so what is picked decides which
 * rates are fetched.
 */
#include "ordavo/ifta/forms/rate_forms.h"

#include "ordavo/core/dates.h"
#include "ordavo/ifta/rate_file.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/field_group.h"
#include "ordavo/ui/grid/grid.h"

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QUrl>

#include <set>

namespace ordavo::ifta {
namespace {

// Serves as the button's caption, as the address it opens and as part of the warning, so the three
// cannot differ.
const QString clearinghouseAddress = "https://www.iftach.org";

} // namespace

RateImportForm::RateImportForm(const Opening& opening)
    : WorkForm(opening, "Ordavo   -   Update IFTA Tax Table"), progress_(new QProgressBar), outcome_(new QLabel) {
    progress_->setRange(0, rateImportSteps);
    progress_->setValue(0);
    // The outcome can hold names taken from the file. A label left to detect the format itself
    // could take such a name for markup.
    outcome_->setTextFormat(Qt::PlainText);
    outcome_->setWordWrap(true);
    outcome_->setAlignment(Qt::AlignTop);
    // Three lines are reserved, so a short outcome does not change the layout when it appears.
    outcome_->setMinimumHeight(3 * fontMetrics().lineSpacing());
    auto* link = new Button(*this, clearinghouseAddress, [this] {
        if (!desktop().open(QUrl(clearinghouseAddress)))
            warn("No web browser could be started for " + clearinghouseAddress + ".");
    });
    auto* importButton = new Button(*this, "&Import CSV...", [this] { chooseFile(); });
    arrange(this, {new QLabel("Visit IFTA Inc.'s Website to download the required CSV file ... "),
                   row({link, stretch}),
                   caption("Press 'Import CSV...'"),
                   row({importButton, {progress_, 1}}),
                   {outcome_, 1},
                   row({stretch, new Button(*this, "&OK", [this] { accept(); })})});
    importButton->setFocus();
}

bool RateImportForm::start() {
    preferences_.get();
    return true;
}

// Saves the preferences read by start() and never holds up the closing.
bool RateImportForm::mayClose() {
    preferences_.save();
    return true;
}

// Clears the traces of an earlier import first, so that a cancelled dialog or a refused file name
// does not leave an old outcome on show. Both checks look at the name alone; the file itself is
// left to importFile().
void RateImportForm::chooseFile() {
    progress_->setValue(0);
    outcome_->clear();
    const QString path =
        desktop().chooseFileToOpen(this, "Open IFTA Tax Rates Information", {}, "CSV Files (*.csv *.CSV)");
    if (path.isEmpty())
        return;
    // Only the last suffix is dropped: "a.b.csv" gives "a.b".
    const QString stem = QFileInfo(path).completeBaseName();
    // The test is case-sensitive, so a name with only a small q is refused here and never reaches
    // quarterOfRateFile().
    if (!stem.contains('Q'))
        return warn("Bad File Name", " ");
    const QDate quarterEnd = quarterOfRateFile(stem);
    if (!quarterEnd.isValid())
        return warn("Cannot Validate Date", "Bad Date");
    importFile(path, quarterEnd);
}

// Runs the import and reports on it. When the action fails, the bar goes back to zero and the
// outcome stays empty, as chooseFile() left it.
void RateImportForm::importFile(const QString& path, QDate quarterEnd) {
    // The bar is full only when the rates have been stored.
    const auto advance = [this](int steps) {
        // The sum is capped one short of the end. If there were 10 steps, a bar at 8 that is
        // advanced by 5 would stop at 9, and only the line after the action could take it to 10.
        progress_->setValue(std::min(progress_->value() + steps, rateImportSteps - 1));
    };
    RateImport result;
    const bool stored = runAction([&] { result = importRateFile(store(), path, quarterEnd, advance); });
    progress_->setValue(stored ? rateImportSteps : 0);
    if (!stored)
        return;
    // The names are added after the arg() calls, so a percent sign followed by a digit in one of
    // them is left as it stands.
    QString outcome = QString("%1 rates stored for the quarter ending %2.").arg(result.rates).arg(dateText(quarterEnd));
    if (!result.unknownNames.isEmpty())
        outcome += "\nNo jurisdiction is known by these names: " + result.unknownNames.join(", ");
    outcome_->setText(outcome);
    if (result.hasFootnotes)
        inform("Footnotes where found in the CSV file.\nCheck for information", "Check footnotes");
}

RateTableForm::RateTableForm(const Opening& opening) : StoringForm(opening, "IFTA Tax Table") {
    // The query is passed as a function that reads the members whenever it is called, so a later
    // pick counts without a new cursor.
    Cursor& rates = openCursor("v_iftataxes", [this] {
        return Query("iftataxes")
            .where("stcd", gstcd_)
            .whereBetween("qtrenddt", gbegdt_, genddt_)
            .orderBy("qtrenddt, fueltyp");
    });
    Columns columns{{"Jurisdiction", "stcd"},
                    {"End Date", "qtrenddt"},
                    {"Fuel Type", "fueltyp"},
                    {"Tax Amt", "taxamt"},
                    {"Surtax Amt", "surtaxamt"}};
    // Makes all five columns editable, the key columns included; a column added to the list above
    // becomes editable too.
    for (Column& column : columns)
        column.editable = true;
    arrange(this, {caption("IFTA TAX TABLE - $US / US gals ..."),
                   selection(),
                   {(new Grid(*this, rates, columns))->preferRows(16), 1},
                   row({stretch, closingButton()})});
}

// Builds the three pick lists from the rates themselves. The sets drop duplicates and sort, so
// codes come in alphabetical order and days from the earliest on. The whole table is read, not
// just the chosen jurisdiction, so a day may be offered for which that jurisdiction has no rates.
QWidget* RateTableForm::selection() {
    std::set<QString> codes;
    std::set<QDate> days;
    store().forEach(Query("iftataxes").only({"stcd", "qtrenddt"}), [&](const Record& rate) {
        codes.insert(rate.text("stcd"));
        days.insert(rate.date("qtrenddt"));
    });
    Choices quarterEnds;
    for (const QDate day : days) {
        if (day.isValid() && day.month() == endofmonth(day).month())
            quarterEnds.push_back({day, dateText(day)});
    }
    auto* fields = new FieldGroup(*this);
    fields->list("Jurisdiction", bindVariable(field::text("gstcd", 2), gstcd_),
                 choicesOf(QStringList(codes.begin(), codes.end())));
    fields->nextColumn();
    fields->list("From", bindVariable(field::date("gbegdt"), gbegdt_), quarterEnds);
    fields->nextColumn();
    fields->list("To", bindVariable(field::date("genddt"), genddt_), quarterEnds);
    return fields;
}

// Lists the whole table by quarter, then jurisdiction, with no selection. Unlike the columns of
// the form above, these are not marked editable.
OlderRateTableForm::OlderRateTableForm(const Opening& opening) : WorkForm(opening, "Ordavo  -   IFTA Tax Table") {
    auto* list = new Grid(*this, openCursor("jurisdic", Query("jurisdic").orderBy("quarter, stcode")),
                          {{"Jurisdiction", "stcode"},
                           {"Quarter Ending Date", "quarter"},
                           {"Diesel", "diesel_gal"},
                           {"Diesel Surtax", "surtax", "9.99999"},
                           {"Gas", "gas_gal"},
                           {"Gas Surtax", "gas_gal_surtax"},
                           {"Gasohol", "gasohol"},
                           {"Gasohol Surtax", "gasohol_surtax"},
                           {"Propane", "propane"},
                           {"Propane Surtax", "propane_surtax"},
                           {"Natural gas (Gals)", "ng_gal"},
                           {"Nat. Gas Surtax (Gals)", "ng_gal_surtax"},
                           {"Nat. Gas (Therms)", "ng_therms"},
                           {"Nat. Gas Surtax (Therms", "ng_therms_surtax"},
                           {"Intrate", "intrate"},
                           {"Ifta", "ifta"}});
    arrange(this, {caption("IFTA TAX TABLE - $US / US gals"), {list, 1}, row({stretch, closeButton(*this)})});
}

} // namespace ordavo::ifta
