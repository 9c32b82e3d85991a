/*
 * Runs one of three data tools, picked by the first argument, and turns the outcome into an exit
 * code. Rekeying a table needs only the console, whereas the two XML tools share one start-up that
 * builds the window environment and then calls the chosen function. A standard exception from
 * either path ends in the handler of main, which prints its text and returns failure.
 */
#include "ordavo/core/error.h"
#include "ordavo/exchange/forms/xml_table_form.h"
#include "ordavo/exchange/utilities/data_utilities.h"
#include "ordavo/store/schema.h"
#include "ordavo/ui/help_viewer.h"
#include "ordavo/ui/theme.h"

#include <QApplication>

#include <iostream>

using namespace ordavo;

namespace {

constexpr int wrongUse = 2;
constexpr auto usage =
    R"(Usage: ordavo-data cguid TABLE   gives every row of a table a new key; rows that point to them are not changed
       ordavo-data 1_loadxml     shows an XML file as a table
       ordavo-data 2_toxml       writes the auditors to Employee.xml
)";

Paths home() {
    Paths paths(Paths::defaultHome());
    paths.create();
    return paths;
}

int rekey(int argc, char** argv, std::string_view table) {
    const QCoreApplication application(argc, argv);
    // Checked ahead of home() and the store, so a mistyped name ends the run before the database
    // is opened.
    if (!schema::find(table))
        throw Error("There is no such table.");
    Store store(home().database());
    std::cout << exchange::newKeysReport(exchange::cguid(store, Query(table))).toStdString() << '\n';
    return EXIT_SUCCESS;
}

int runInWindow(int argc, char** argv, bool (*program)(Workspace&)) {
    const QApplication application(argc, argv);
    applyTheme();
    const Paths paths = home();
    Store store(paths.database());
    Context context;
    Desktop desktop;
    // Built from the objects above and destroyed before them, so it has to stay declared after
    // them.
    Workspace workspace(store, context, paths, desktop);
    HelpViewer::answerRequests(workspace, nullptr);
    return program(workspace) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) try {
    const std::string_view program = argc > 1 ? argv[1] : "";
    if (program == "cguid" && argc == 3)
        return rekey(argc, argv, argv[2]);
    if (program == "1_loadxml" || program == "2_toxml")
        return runInWindow(argc, argv, program == "2_toxml" ? exchange::toxml : exchange::loadxml);
    std::cerr << usage;
    return wrongUse;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
