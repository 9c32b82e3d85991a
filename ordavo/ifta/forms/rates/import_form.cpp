/*
 * Lets the user pick a rate file, checks that its name yields a quarter end, and stores its rates
 * for that quarter. The name is checked before the import starts, and the import can still refuse
 * the file, which is kept apart from a failed action because each is reported differently. The
 * progress bar and the outcome text are reset at each new choice of file and filled in by the
 * import.
 */
#include "ordavo/ifta/forms/rates/import_form.h"

#include "ordavo/core/dates.h"
#include "ordavo/ifta/rate_file.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/file_dialog_labels.h"

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QUrl>

namespace ordavo::ifta {
namespace {

const QString clearinghouseAddress = "https://www.iftach.org";
// Counts the characters of the name itself; the dots that mark a cut come on top.
constexpr int longestShownName = 60;

} // namespace

RateImportForm::RateImportForm(const Opening& opening)
    : WorkForm(opening, "Ordavo   -   Update IFTA Tax Table"), progress_(new QProgressBar), outcome_(new QLabel) {
    setMovable(true);
    progress_->setRange(0, rateImportSteps);
    progress_->setValue(0);
    outcome_->setObjectName("outcome");
    // Names from the file are shown here, and plain text keeps any markup in them from being
    // interpreted.
    outcome_->setTextFormat(Qt::PlainText);
    outcome_->setWordWrap(true);
    outcome_->setAlignment(Qt::AlignTop);
    // The names come from the file: however long they are, the form keeps its size, and cuts the text off.
    outcome_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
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

bool RateImportForm::mayClose() {
    preferences_.save();
    return true;
}

void RateImportForm::chooseFile() {
    progress_->setValue(0);
    outcome_->clear();
    // Needs a name: a temporary would be destroyed at the end of this statement, before the dialog
    // opens.
    const FileDialogLabels labels("Open Tax Rates Information File");
    const QString path =
        desktop().chooseFileToOpen(this, "Open IFTA Tax Rates Information", {}, "CSV Files (*.csv *.CSV)");
    if (path.isEmpty())
        return;
    const QString stem = QFileInfo(path).completeBaseName();
    if (!stem.contains('Q'))
        return warn("Bad File Name", " ");
    const QDate quarterEnd = quarterOfRateFile(stem);
    if (!quarterEnd.isValid())
        return warn("Cannot Validate Date", "Bad Date");
    importFile(path, quarterEnd);
}

void RateImportForm::importFile(const QString& path, QDate quarterEnd) {
    // The bar is full only when the rates have been stored.
    const auto advance = [this](int steps) {
        progress_->setValue(std::min(progress_->value() + steps, rateImportSteps - 1));
    };
    RateImport result;
    QString refusal;
    // A refusal is caught inside the action, so the action itself ends normally. That is why a
    // true result alone does not mean that rates were stored, and the refusal has to be tested as
    // well.
    const bool stored = runAction([&] {
        try {
            result = importRateFile(store(), path, quarterEnd, advance);
        } catch (const RateFileRefused& refused) { // before anything has been written
            refusal = refused.message();
        }
    });
    progress_->setValue(stored && refusal.isEmpty() ? rateImportSteps : 0);
    // Comes before the test of the action's result, which would let a refused file through to the
    // report of stored rates.
    if (!refusal.isEmpty())
        return warn(refusal, "Bad File");
    if (!stored)
        return;
    QString outcome = QString("%1 rates stored for the quarter ending %2.").arg(result.rates).arg(dateText(quarterEnd));
    if (!result.unknownNames.isEmpty()) {
        QStringList names;
        // A name of exactly 60 characters is shown whole; one of 75 is cut to its first 60 and the
        // dots, 63 in all.
        for (const QString& name : result.unknownNames)
            names << (name.size() > longestShownName ? name.left(longestShownName) + "..." : name);
        outcome += "\nNo jurisdiction is known by these names: " + names.join(", ");
    }
    outcome_->setText(outcome);
    if (result.hasFootnotes)
        inform("Footnotes where found in the CSV file.\nCheck for information", "Check footnotes");
}

} // namespace ordavo::ifta
