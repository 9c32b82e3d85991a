/*
 * Takes a layout from the table of reports, from the program's layouts, from a chosen file or from
 * a quick list made on the spot, and hands it to `run`. There the orientation is settled, the
 * Paper is composed and an Outlet delivers it with the saved printer settings. The public calls
 * wrap this work in `produce`, which turns an exception into a warning and a false result.
 */
#include "ordavo/print/print_report.h"

#include "ordavo/core/text.h"
#include "ordavo/print/audit_data.h"
#include "ordavo/print/files.h"
#include "ordavo/print/markup/markup.h"
#include "ordavo/print/markup/sources.h"
#include "ordavo/print/stored_layouts.h"
#include "ordavo/ui/work_form.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPrinter>
#include <QPushButton>

namespace ordavo::print {
namespace {

const QString printerInfoFile = "DATA/Printer_Info";
constexpr int aliasLength = 8;
constexpr int quickColumns = 12;

// The cursor's rows are both the selected set and a set under the alias, and the variable `alias`
// holds that name.
PrintData dataOver(WorkForm& form, const Cursor& cursor) {
    return dataOf(form).select(cursor.objectName(), cursor.rows()).set("alias", cursor.objectName());
}

/// A list of the first fields that mean something to a reader.
QString quickLayout(const Table& table) {
    static const QStringList keys = {"keyid", "taxpayerid", "timestamp"};
    QStringList columns;
    for (const Field& field : table.fields()) {
        const QString name = QString::fromStdString(field.name);
        // Leaves out memos and keys, which also covers any name that ends in "keyid".
        if (field.isMemo() || keys.contains(name) || name.endsWith("keyid"))
            continue;
        // A number with two decimals gets "9.99", one with none "9."; other kinds get no format.
        const QString format = field.kind == Value::Kind::Number ? "9." + QString(field.decimals, '9') : QString();
        columns.append(QString("| %1 | %2 | %3").arg(properCase(name), name, format));
    }
    // The limit is applied after the keys and memos are dropped, so up to twelve useful columns
    // remain.
    return "@use schedule | Quick Report\n@landscape\n@table\n" + columns.mid(0, quickColumns).join('\n');
}

/// The chosen file; an empty text for New; nothing for Cancel.
std::optional<QString> chooseLayoutFile(WorkForm& form) {
    QFileDialog dialog(&form, "Select a report to print:", form.paths().data(), "Layouts (*.layout)");
    // The button added below needs Qt's own dialog; a native one has no button box to find.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLabelText(QFileDialog::Accept, "OK");
    bool wantsNew = false;
    const QPushButton* button = dialog.findChild<QDialogButtonBox*>()->addButton("Ne&w", QDialogButtonBox::ActionRole);
    QObject::connect(button, &QPushButton::clicked, [&] {
        // New closes the dialog as a rejection, so this flag is what tells it from Cancel and must
        // be tested before the result.
        wantsNew = true;
        dialog.reject();
    });
    form.desktop().runModal(dialog);
    if (wantsNew)
        return QString();
    return dialog.result() == QDialog::Accepted ? std::optional(dialog.selectedFiles().value(0)) : std::nullopt;
}

} // namespace

PrintData dataOf(WorkForm& form) {
    return auditData(form.store(), form.context(), form.desktop().today());
}

bool produce(WorkForm& form, const QString& outputName, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        form.warn(QString("%1 could not be produced.\n\n%2").arg(outputName, QString::fromUtf8(error.what())));
        return false;
    }
}

bool PrintReport::printreport(const QString& name, Output output, const PrintData& data,
                              std::optional<int> orientation) {
    // A report that is not in the table warns without throwing, so `produce` calls that a success.
    // This flag makes the result false all the same.
    bool found = false;
    const bool succeeded = produce(form_, titleOr(name), [&] {
        std::optional<Markup> layout = storedLayout(form_.store(), name);
        found = layout.has_value();
        if (found)
            run(std::move(*layout), output, data, orientation);
        else
            form_.warn("The report cound not be found", "No Such Report...");
    });
    return succeeded && found;
}

bool PrintReport::printFile(const QString& name, Output output, const PrintData& data) {
    return produce(form_, titleOr(name),
                   [&] { run(parseMarkup(name, sources::text(sources::Kind::Layout, name)), output, data); });
}

void PrintReport::run(Markup layout, Output output, const PrintData& data, std::optional<int> orientation) {
    // The caller's orientation comes first, then the layout's own. It is given to both the layout
    // and the printer settings, so that the pages are composed for the way the sheet will lie.
    const int wanted = orientation.value_or(layout.landscape ? PrinterBlock::landscape : 0);
    layout.landscape = wanted == PrinterBlock::landscape;
    Outlet usual;
    // Null when the Workspace has no Outlet among its children; the local one then serves, and
    // lasts until `deliver` returns.
    Outlet* other = form_.workspace().findChild<Outlet*>();
    (other ? *other : usual)
        .deliver(form_, Paper(layout, data), output, restore_printer_info().withOrientation(wanted));
}

void PrintReport::save_printer_info() const {
    // A QPrinter made without a name stands for the default printer, so its settings at this
    // moment are the ones kept.
    writeFile(form_.paths().resolve(printerInfoFile), PrinterBlock::of(QPrinter()).text().toUtf8());
}

PrinterBlock PrintReport::restore_printer_info() const {
    const QString path = form_.paths().resolve(printerInfoFile);
    return QFileInfo::exists(path) ? PrinterBlock(QString::fromUtf8(readFile(path))) : PrinterBlock::standard();
}

bool preview(WorkForm& form, const QString& layoutName, const Cursor& cursor, Output output) {
    return PrintReport(form).printFile(layoutName, output, dataOver(form, cursor));
}

void printCursor(WorkForm& form, const Cursor& cursor) {
    // An alias such as "engagements" looks for the layout "engageme".
    const QString name = cursor.objectName().left(aliasLength);
    if (sources::names(sources::Kind::Layout).contains(name, Qt::CaseInsensitive)) {
        preview(form, name, cursor, Output::PreviewAlongside);
    } else if (const auto path = chooseLayoutFile(form)) {
        produce(form, "The report", [&] {
            // New gives an empty path, which is no file, and so leads to the quick list, named
            // after the alias. A file that exists gives the paper its own base name. Cancel gives
            // no path at all and never gets here.
            const bool exists = QFileInfo(*path).isFile();
            const QString source = exists ? QString::fromUtf8(readFile(*path)) : quickLayout(cursor.table());
            PrintReport(form).run(parseMarkup(exists ? QFileInfo(*path).completeBaseName() : name, source),
                                  Output::PreviewAlongside, dataOver(form, cursor));
        });
    }
}

} // namespace ordavo::print
