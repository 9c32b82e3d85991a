/*
 * Turns an exception that ends the program into a message box, then asks for the program to quit.
 */
#include "ordavo/shell/window/fatal_error.h"

#include "ordavo/store/store_error.h"
#include "ordavo/ui/workspace.h"

#include <QFileInfo>

namespace ordavo::shell {

// By default `where` is the call of errHandler, such as the one in MainWindow::add, not the place
// of the throw.
void errHandler(Workspace& workspace, const std::exception& error, const QString& routine, std::source_location where) {
    enum Number { fromDatabase = 1, foreseen = 2, unforeseen = 3 };
    // StoreError is tested first, so it counts as 1 even where it is an Error too; a
    // std::bad_alloc gives 3.
    const Number number = dynamic_cast<const StoreError*>(&error) ? fromDatabase
                          : dynamic_cast<const Error*>(&error)    ? foreseen
                                                                  : unforeseen;
    const QStringList report{
        "Error number: " + QString::number(number),
        "Error message: " + QString::fromUtf8(error.what()),
        "Line of code with error: " + QFileInfo(where.file_name()).fileName(),
        "Line number of error: " + QString::number(where.line()),
        "Program with error: " + routine,
    };
    workspace.desktop().show(nullptr, {report.join('\n'), "Ordavo must close", Message::Icon::Stop});
    emit workspace.quitRequested();
}

} // namespace ordavo::shell
