/*
 * Carries out a form's exports to Excel: settles the path, has the rows written there, then opens
 * the workbook or shows a notice. The writing happens inside the function handed to produce, whose
 * result becomes the export's own. Questions come before that, so a refusal or a cancelled dialog
 * gives false with nothing written.
 */
#include "ordavo/print/sheets/export.h"

#include "ordavo/core/error.h"
#include "ordavo/print/print_report.h"
#include "ordavo/print/word_report.h"
#include "ordavo/store/views.h"
#include "ordavo/ui/file_dialog_labels.h"
#include "ordavo/ui/work_form.h"

#include <QFileInfo>

namespace ordavo::print {
namespace {

constexpr int countWidth = 10;

// Asks the store again at every call, and throws when the view has no row.
QString taxpayerText(WorkForm& form, FieldName field) {
    const auto taxpayer = form.store().first(view("v_taxpayer", form.context()));
    if (!taxpayer)
        throw Error("No audit is chosen.");
    return taxpayer->text(field).trimmed();
}

QString workbookPath(WorkForm& form, const QString& name) {
    return QDir(form.paths().workbooks()).filePath(Paths::safeName(name));
}

QStringList headingBlock(WorkForm& form, const SummarySheet& sheet) {
    const auto text = [&](FieldName field) { return taxpayerText(form, field); };
    // Either branch ends with five lines, the number that the summary has room for. An empty trade
    // name still takes its line, so the lines below it do not move up.
    QStringList block = {text("name"), text("city") + ", " + text("state"), text("fedid"), sheet.title};
    if (sheet.subtitle.isEmpty())
        block.insert(1, text("tradenam").isEmpty() ? QString() : "DBA " + text("tradenam"));
    else
        block.append(sheet.subtitle);
    return block;
}

} // namespace

bool exportListing(WorkForm& form, const ListingSheet& sheet, const Records& rows) {
    const QString count = QString::number(rows.size()).rightJustified(countWidth);
    if (!form.confirm("Do you want to create an Excel Spreadsheet? With this number of records " + count,
                      "Please Note... Wait for the spreadsheet to complete, it will autosize."))
        return false;
    return produce(form, sheet.fileName, [&] {
        // The taxpayer is read inside the function, so that the error for a missing audit is
        // thrown within produce.
        const QString path = workbookPath(form, taxpayerText(form, "fedid") + '_' + sheet.fileName);
        writeListing(path, sheet.title + taxpayerText(form, "name"), sheet.columns, rows);
        openInOffice(form, path);
    });
}

bool exportSummary(WorkForm& form, const SummarySheet& sheet, const Records& rows) {
    return produce(form, sheet.title, [&] {
        const QString path = workbookPath(form, taxpayerText(form, "name") + sheet.suffix + ".XLS");
        writeSummary(path, headingBlock(form, sheet), sheet.columns, rows);
        form.notice("Saved as " + QDir::toNativeSeparators(path));
    });
}

bool exportFields(WorkForm& form, const std::vector<std::string>& fields, const Records& rows, SheetFile file) {
    // A named object, so that it lives on while the dialog is open.
    const FileDialogLabels labels("Create Excel File:", "&New");
    QString path = form.desktop().chooseFileToSave(&form, "Create", form.paths().workbooks(), "Excel (*.xls *.XLS)");
    if (path.isEmpty())
        return false;
    // "trips" becomes "trips.xls", a file about which the dialog has not asked, hence the question
    // below. "trips.old" has a suffix already and stays as it is.
    if (QFileInfo(path).suffix().isEmpty()) { // The dialog has asked only about the name as it was typed.
        path += ".xls";
        if (QFileInfo::exists(path) &&
            !form.confirm(QFileInfo(path).fileName() + " already exists. Replace it?", "Please Note..."))
            return false;
    }
    return produce(form, QFileInfo(path).fileName(), [&] {
        writeFields(path, fields, rows, file);
        form.notice("Saved " + QFileInfo(path).fileName());
    });
}

} // namespace ordavo::print
