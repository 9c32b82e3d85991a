/*
 * Builds the main window and keeps its commands in step with the current audit. The builders
 * collect pairs of an action and a condition, from which applyConditions enables or disables the
 * actions; it runs after a command, before a pad opens, and when the caption or the focus changes
 * or a form closes. The workspace opens the forms and announces changes through signals, and
 * quitting goes through its quitRequested signal too.
 */
#include "ordavo/shell/window/main_window.h"

#include "ordavo/core/error.h"
#include "ordavo/shell/housekeeping.h"
#include "ordavo/shell/window/backdrop.h"
#include "ordavo/shell/window/fatal_error.h"
#include "ordavo/shell/window/hot_keys.h"
#include "ordavo/ui/help_viewer.h"
#include "ordavo/ui/theme.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QStandardPaths>
#include <QStatusBar>

namespace ordavo::shell {

MainWindow::MainWindow(Workspace& workspace) : workspace_(workspace) {
    setWindowTitle("Ordavo");
    setWindowIcon(icon("ordavo"));
    setContextMenuPolicy(Qt::NoContextMenu); // It would offer to hide the toolbar.
    setCentralWidget(new Backdrop(workspace.context()));
    statusBar()->setSizeGripEnabled(false);
    resize(1200, 700);

    // The builders fill conditions_, so the first applyConditions comes after them all.
    buildFileMenu();
    buildEditMenu();
    buildWorkpapersMenu();
    buildViewMenu();
    buildUpdateMenu();
    buildWindowAndHelpMenus();
    buildToolBar();
    applyConditions();
    new HotKeys(workspace, *this);

    connect(&workspace, &Workspace::captionChanged, this, [this](const QString& caption) {
        setWindowTitle(caption);
        centralWidget()->update();
        applyConditions();
    });
    connect(&workspace, &Workspace::statusChanged, this,
            [this](const QString& text) { statusBar()->showMessage(text); });
    HelpViewer::answerRequests(workspace, this);
    connect(&workspace, &Workspace::formClosed, this, &MainWindow::applyConditions);
    connect(qApp, &QApplication::focusChanged, this, [this] {
        // Other windows leave lastForm_ as it is, so activeForm can still find the form after a
        // click on the menu.
        if (auto* form = qobject_cast<WorkForm*>(QApplication::activeWindow()))
            lastForm_ = form;
        applyConditions();
    });
}

// Disconnects by hand because QObject would do so only after this class's members are gone, and a
// focus change during the destruction would then reach lastForm_ and conditions_.
MainWindow::~MainWindow() {
    qApp->disconnect(this);
    workspace_.disconnect(this);
}

QMenu* MainWindow::addPad(const QString& text, const QString& statusTip) {
    QMenu* menu = menuBar()->addMenu(text);
    menu->menuAction()->setStatusTip(statusTip);
    connect(menu, &QMenu::aboutToShow, this, &MainWindow::applyConditions);
    return menu;
}

QMenu* MainWindow::addSubmenu(QMenu* menu, const QString& text, Condition enabled) {
    QMenu* submenu = menu->addMenu(text);
    // Without a condition the submenu is not listed and simply stays enabled.
    if (enabled)
        conditions_.emplace_back(submenu->menuAction(), std::move(enabled));
    return submenu;
}

QAction* MainWindow::add(QWidget* holder, const Command& command) {
    QAction* action = holder->addAction(command.text, command.hotKey);
    action->setStatusTip(command.statusTip);
    if (command.enabled)
        conditions_.emplace_back(action, command.enabled);
    // The command is copied, as the caller's may be a temporary that is gone when the action is
    // triggered.
    connect(action, &QAction::triggered, this, [this, command] {
        try {
            command.action();
        } catch (const std::exception& error) {
            // Caught here rather than in notify, so that the report names the command, as "Exit"
            // for "E&xit".
            errHandler(workspace_, error, QString(command.text).remove('&'));
        }
        // Runs after a failure as well; the toolbar's held buttons rely on it.
        applyConditions();
    });
    return action;
}

Action MainWindow::opening(const QString& form) {
    return [this, form] { workspace_.open(form, this); };
}

// The conditions run at every focus change, so they have to be quick and free of side effects.
void MainWindow::applyConditions() {
    for (const auto& [action, enabled] : conditions_)
        action->setEnabled(enabled());
}

QWidget* MainWindow::activeForm() const {
    // Reaching for the menu activates this window, but leaves an open modeless form the active one in spirit.
    QWidget* active = QApplication::activeWindow();
    if (qobject_cast<WorkForm*>(active))
        return active;
    // lastForm_ becomes null when its form is deleted, and a form that is only hidden does not
    // count. While some other window, such as a message box, is active, there is no active form.
    return active == this && lastForm_ && lastForm_->isVisible() ? lastForm_.data() : nullptr;
}

bool MainWindow::FormIsObject() const {
    return activeForm() != nullptr;
}

void MainWindow::chooseReports() {
    // An audit of both kinds prints from the toolbar's two report buttons.
    const QString code = workspace_.context().gtaxtypecode.toUpper();
    // A code that starts with neither pair of letters opens nothing.
    if (code.startsWith("IF"))
        workspace_.open("auditreportqz", this);
    else if (code.startsWith("IR"))
        workspace_.open("irpreportqz", this);
}

void MainWindow::cleanUp() {
    Desktop& desktop = workspace_.desktop();
    const Message question{"Do you want to continue?",
                           "Please Note...  All screens must be closed. Wait for the finished box.",
                           Message::Icon::Question, Message::Buttons::YesNo};
    if (desktop.show(this, question) != Answer::Yes)
        return;
    Message outcome{"Finished.", "Please Note... "};
    // PackingFailed is an Error, so its handler has to come first. An exception of another kind
    // goes on to add, which ends the program.
    try {
        cleanUpData(workspace_.store(), [this](const QString& step) {
            statusBar()->showMessage(step);
            // Lets the status bar repaint but holds back clicks and keys, so that the user cannot
            // open a form in the middle of the clean-up.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const PackingFailed& error) {
        outcome = {"The rows of deleted audits were removed and the fuel types written in capitals, but the database "
                   "could not be packed. " +
                       error.message(),
                   "An error has occurred", Message::Icon::Stop};
    } catch (const Error& error) {
        outcome = {"The clean-up could not be completed. " + error.message(), "An error has occurred",
                   Message::Icon::Stop};
    }
    statusBar()->clearMessage();
    desktop.show(this, outcome);
}

void MainWindow::startCalculator() {
    for (const char* name :
         {"calc.exe", "gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"}) {
        const QString program = QStandardPaths::findExecutable(name);
        // A program that is found but does not start is passed over for the next.
        if (!program.isEmpty() && workspace_.desktop().start(program, {}))
            return;
    }
    workspace_.desktop().show(this,
                              {"No calculator is installed on this computer.", "Ordavo", Message::Icon::Information});
}

void MainWindow::quit() {
    emit workspace_.quitRequested();
}

// Closing the window takes the same way out as the Exit command.
void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    quit();
}

} // namespace ordavo::shell
