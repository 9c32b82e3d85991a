/*
 * Starts the program and decides where its errors go. main reads the command line and picks the
 * audit folder; work then opens the store, builds the workspace and the window on it, and runs the
 * event loop. An error that stops the start reaches main's handler, while one raised inside the
 * loop is caught in notify, which has it reported and the loop ended.
 */
#include "ordavo/core/error.h"
#include "ordavo/sample/sample.h"
#include "ordavo/shell/all_forms.h"
#include "ordavo/shell/start_up.h"
#include "ordavo/shell/window/fatal_error.h"
#include "ordavo/shell/window/main_window.h"
#include "ordavo/ui/theme.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScopedValueRollback>
#include <QTemporaryDir>

namespace {

using namespace ordavo;

/// Hands every error that no form takes to the global handler.
class Application : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        // Taken first, since the receiver may be deleted while it handles the event.
        const char* receiverClass = receiver->metaObject()->className();
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            // Clearing the pointer first lets one report through: an error raised while its box is
            // open finds null and is dropped.
            if (Workspace* running = std::exchange(workspace, nullptr))
                shell::errHandler(*running, error, receiverClass);
            return false;
        }
    }

    Workspace* workspace = nullptr;
};

int work(Application& application, Desktop& desktop, const Paths& paths, bool withSample) {
    Context context;
    const std::unique_ptr<Store> opened = shell::startUp(paths, context);
    Store& store = *opened;

    Workspace workspace(store, context, paths, desktop);
    shell::registerAllForms(workspace);
    QObject::connect(&workspace, &Workspace::quitRequested, [] { QApplication::exit(); });
    shell::MainWindow window(workspace);
    if (withSample)
        workspace.chooseAudit(sample::addSampleAudit(store, context));
    window.showMaximized();

    // Declared last, so the pointer is null again before the window and the workspace are
    // destroyed.
    const QScopedValueRollback running(application.workspace, &workspace);
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    Application application(argc, argv);
    QApplication::setApplicationName("Ordavo");
    applyTheme();
    QApplication::setWindowIcon(icon("ordavo"));

    QCommandLineParser commandLine;
    commandLine.setApplicationDescription(
        "Audits motor carriers for IFTA and IRP. The audits are kept in $ORDAVO_HOME.");
    commandLine.addHelpOption();
    const QCommandLineOption sampleOption("sample", "Work on a sample audit, which is thrown away afterwards.");
    commandLine.addOption(sampleOption);
    // Ends the program here for --help or an unknown option, before a database is opened.
    commandLine.process(application);

    Desktop desktop;
    try {
        if (!commandLine.isSet(sampleOption))
            return work(application, desktop, Paths(Paths::defaultHome()), false);
        // Outlives the store that work opens, so the database is closed before the folder is
        // deleted.
        const QTemporaryDir throwAway;
        if (!throwAway.isValid())
            throw Error("No folder could be made for the sample audit: " + throwAway.errorString());
        return work(application, desktop, Paths(throwAway.path()), true);
    } catch (const std::exception& error) {
        qCritical("%s", error.what());
        desktop.show(nullptr, {QString::fromUtf8(error.what()), "Ordavo cannot start", Message::Icon::Stop});
        return EXIT_FAILURE;
    }
}
