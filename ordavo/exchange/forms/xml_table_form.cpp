/*
 * Shows the text of an XML file above a grid of the rows that belong to it. loadxml makes the rows
 * from a file that is picked, while toxml takes them from the store and writes the file itself.
 * Both end in show, which opens the form. The form reads the text from disk on its own, so toxml
 * has to write the file before it calls show.
 */
#include "ordavo/exchange/forms/xml_table_form.h"

#include "ordavo/exchange/files.h"
#include "ordavo/exchange/utilities/data_utilities.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/controls/long_lines.h"
#include "ordavo/ui/file_dialog_labels.h"
#include "ordavo/ui/grid/grid.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QTimer>

namespace ordavo::exchange {
namespace {

constexpr QSize formSize(760, 560);

void show(Workspace& workspace, const QString& path, const TablePtr& shape, const Records& rows,
          const QString& explanation) {
    // The constructor's arguments are bound to the name here, so add has to precede open, which is
    // given only the name.
    workspace.add<XmlTableForm>("xmltable", path, shape, rows, explanation);
    workspace.open("xmltable", nullptr);
}

} // namespace

XmlTableForm::XmlTableForm(const Opening& opening, const QString& path, TablePtr shape, Records rows,
                           const QString& explanation)
    : WorkForm(opening, QDir::toNativeSeparators(path)) {
    Columns columns;
    // The columns are built while shape is still held here; it is moved into openScratch below and
    // must not be used after that. A column's width is the length of its field's name, so
    // "fleet_no" gives 8.
    for (const Field& field : shape->fields())
        columns.push_back({.heading = field.name.c_str(), .field = field.name, .width = int(field.name.size())});
    Cursor& table = openScratch(std::move(shape));
    table.setRows(std::move(rows));
    auto* text = new QPlainTextEdit(inShownPieces(readLines(path).join('\n')));
    text->setReadOnly(true);
    arrange(this, {{text, 1}, {new Grid(*this, table, columns), 1}, row({stretch, closeButton(*this)})});
    resize(formSize);
    // The zero timer puts the message off until control returns to the event loop, so it does not
    // hold up the constructor. Because the form is the timer's context object, the call is dropped
    // if the form is destroyed first.
    QTimer::singleShot(0, this, [this, explanation] { inform(explanation); });
}

bool loadxml(Workspace& workspace) {
    const FileDialogLabels labels("Get inload file");
    const QString path =
        workspace.desktop().chooseFileToOpen(nullptr, "Inload Taxpayer - IRP", {}, "XML Files (*.xml *.XML)");
    // Canceling is not an error: the auditor gets a message and the caller gets false. A failure
    // to read the file is thrown instead.
    if (path.isEmpty()) {
        workspace.desktop().show(nullptr, {"File was not selected", "Aborting Process...", Message::Icon::Stop});
        return false;
    }
    const Records rows = rowsFromXml(readFile(path));
    show(workspace, path, rows.front().tablePtr(), rows,
         "The XML file has been read. A table was made from its contents.");
    return true;
}

bool toxml(Workspace& workspace) {
    const QString path = QDir::current().filePath("Employee.xml");
    const Records rows = employees(workspace.store());
    // Written ahead of show, because the form loads its text from this path.
    writeFile(path, rowsToXml(*employeesShape(), rows));
    show(workspace, path, employeesShape(), rows,
         "A table was selected from the database. Its schema was taken over. Both were written to the XML file.");
    return true;
}

} // namespace ordavo::exchange
