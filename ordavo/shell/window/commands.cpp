/*
 * Fills the menu bar and the toolbar. A Command handed to add becomes a QAction that runs the
 * command's action when triggered, and its condition is filed for applyConditions. The actions
 * open a form by name through opening, call a slot of the focused control through editing, or run
 * a lambda of their own. The builders run once, from the constructor, so whatever depends on the
 * current audit must sit in a condition or an action, not in the builder itself.
 */
#include "ordavo/shell/window/main_window.h"
#include "ordavo/ui/help_viewer.h"
#include "ordavo/ui/theme.h"

#include <QApplication>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QToolBar>

// What the main window's menu and toolbar offer.

namespace ordavo::shell {

// The control is looked up when the command runs, not when the menu is built. Qt finds a slot by
// its signature, so "undo" is sought as "undo()"; a control without it is left alone. Only the
// pointer is captured, so `slot` must be a string literal or live as long as the action.
Action MainWindow::editing(const char* slot) {
    return [this, slot] {
        const QWidget* form = activeForm();
        // The form is asked for its own focus widget because the menu may have made the main
        // window active; a form remembers its focused child even then.
        QWidget* control = form ? form->focusWidget() : QApplication::focusWidget();
        if (control && control->metaObject()->indexOfMethod(QByteArray(slot) + "()") >= 0)
            QMetaObject::invokeMethod(control, slot);
    };
}

void MainWindow::buildFileMenu() {
    QMenu* file = addPad("&File", "Create, save, delete, and restore records, close forms, print reports, or quit ");
    add(file, {"&Taxpayer Information...",
               opening("taxpayerqz"),
               {},
               {"Ctrl+T"},
               "Creates a new Taxpayer record or Selects a Taxpayer record."});
    file->addSeparator();

    // The key after the tab is only displayed; it takes effect through the separate action below.
    QMenu* reported = addSubmenu(file, "&Reported Information...\tAlt+R", hasAudit_);
    add(reported, {"IFTA Reported", opening("ifta1")});
    add(reported, {"IRP Reported", opening("irp1")});
    // Alt+R needs an action of its own: this one sits on the window rather than in a menu, and
    // pops the submenu up at the top left corner of the central area. It repeats the submenu's
    // condition, as the key would otherwise work without an audit.
    add(this, {"Reported Information",
               [=, this] { reported->popup(centralWidget()->mapToGlobal(QPoint())); },
               hasAudit_,
               {"Alt+R"}});
    QMenu* audited = addSubmenu(file, "&Audited Information...", hasAudit_);
    add(audited, {"IFTA Audited", opening("ifta2")});
    add(audited, {"IRP Audited", opening("irp2")});
    file->addSeparator();

    add(file, {"&Export Audit...", opening("export"), hasAudit_, {"Ctrl+E"}});
    add(file, {"&Import Audit...", opening("import"), {}, {"Ctrl+I"}});
    file->addSeparator();
    add(file, {"Reports...", [this] { chooseReports(); }, hasAudit_});
    file->addSeparator();

    QMenu* documents = addSubmenu(file, "Word/Excel Docs...", hasAudit_);
    add(documents, {"Word Documents", opening("wordexceldoc")});
    documents->addSeparator();
    add(documents, {"Excel Documents", opening("wordexcelxls")});
    add(file, {"Edit Taxpayer Comments", opening("taxpzoom"), hasAudit_});
    file->addSeparator();
    add(file, {"E&xit", [this] { quit(); }, {}, {"Alt+F4"}});
}

// Here the keys stand in the text and hotKey stays empty, so the menu claims none of them: the
// focused control gets the keystroke itself, and HotKeys turns Ctrl+R into a call of redo().
void MainWindow::buildEditMenu() {
    QMenu* edit = addPad("&Edit", "Edits text or current selection");
    add(edit, {"&Undo\tCtrl+Z",
               editing("undo"),
               {},
               {},
               "Undoes the last change made to the current control of the active form"});
    add(edit, {"&Redo\tCtrl+R",
               editing("redo"),
               {},
               {},
               "Repeats the last change made to the current control of the active form"});
    edit->addSeparator();
    add(edit, {"Cu&t\tCtrl+X", editing("cut"), {}, {}, "Removes the selection and places it onto the clipboard"});
    add(edit, {"&Copy\tCtrl+C", editing("copy"), {}, {}, "Copies the selection onto the clipboard"});
    add(edit, {"&Paste\tCtrl+V", editing("paste"), {}, {}, "Pastes the contents of the clipboard"});
    edit->addSeparator();
    add(edit, {"Select &All\tCtrl+A",
               editing("selectAll"),
               {},
               {},
               "Selects all text in the current control of the active form"});
}

void MainWindow::buildWorkpapersMenu() {
    // These forms open from the toolbar only.
    QMenu* workpapers = addPad("Work&papers");
    // Added directly rather than through add, so they have no action and no condition, and
    // applyConditions never turns them on.
    for (const char* text : {"Trip Report", "Bulk Fuel", "Road Purchases", "Miles per Gallon", "Trucks"})
        workpapers->addAction(text)->setEnabled(false);
}

void MainWindow::buildViewMenu() {
    QMenu* view = addPad("&View");
    add(view, {"IFTA Tax Table", opening("iftataxrnew")});
    view->addSeparator();
    add(view, {"Auditor Info...", opening("employee")});
    add(view, {"File Location Info...", opening("file_locations")});
    add(view, {"File Registry Info...", opening("file_registry")});
    add(view, {"Options...", opening("setoptions")});
    add(view, {"State Information...", opening("stateinfo")});
    view->addSeparator();
    add(view, {"Calculator...", [this] { startCalculator(); }, {}, {"Alt+C"}});
}

void MainWindow::buildUpdateMenu() {
    QMenu* update = addPad("Upd&ate");
    add(update, {"IFTA Update Table", opening("iftaupnew")});
    update->addSeparator();
    QMenu* lists = addSubmenu(update, "Clear Temporary Tables");
    add(lists, {"IFTA Road Purchases - Vendors", opening("clear_vendor")});
    add(lists, {"IFTA Road Purchases - Cities", opening("clear_city")});
    update->addSeparator();
    add(update, {"Download IFTA, IRP or Vehicles and Ouload IRP", opening("getcorvexqz")});
    update->addSeparator();
    add(update, {"Clean Up Data", [this] { cleanUp(); }});
    update->addSeparator();
    add(update, {"Backup or Restore All Audits", opening("backupall")});
    update->addSeparator();
    add(update, {"Upload IRP", opening("irpupload"), hasAudit_});
}

void MainWindow::buildWindowAndHelpMenus() {
    // The condition sits on the pad's own action, so the whole pad is greyed while no work form is
    // active.
    conditions_.emplace_back(addPad("&Window", "Window selection")->menuAction(), [this] { return FormIsObject(); });

    QMenu* help = addPad("&Help");
    add(help, {"&Search for Help on...",
               [this] { HelpViewer::over(*this).startSearch(); },
               {},
               {},
               "Searches for Help topics by keyword"});
    help->addSeparator();
    add(help, {"About Quorvane Ordavo", opening("ifta_about")});
    // Added to the window itself, so F1 works without a menu entry.
    add(this, {"Help", [this] { HelpViewer::over(*this).showTopic("index"); }, {}, {"F1"}});
}

void MainWindow::buildToolBar() {
    QToolBar* bar = addToolBar("Ordavo");
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize({30, 30});
    bar->setStyleSheet("QToolButton { min-width: 54px; padding: 3px 0; }");
    // The name serves twice, as the object name and, after "toolbar/", as the name of the icon.
    // The tip set here replaces the command's own status tip.
    const auto button = [&](const QString& name, const QString& tip, const Command& command) {
        QAction* action = add(bar, command);
        action->setObjectName(name);
        action->setIcon(icon("toolbar/" + name));
        action->setToolTip(tip);
        action->setStatusTip(tip);
    };
    // The forms that choose, change or replace the audit hold the eleven audit buttons off while they are open.
    const auto holdingAuditButtons = [this](const QString& form) -> Action {
        return [this, form] {
            // The flag is restored when open returns or throws. The handler in add then calls
            // applyConditions, and that turns the buttons on again.
            const QScopedValueRollback holding(auditButtonsHeld_, true);
            // Setting the flag changes nothing by itself; the buttons go grey here.
            applyConditions();
            workspace_.open(form, this);
        };
    };
    // Narrows a rule so that it also fails while the buttons are held. With an IFTA audit current,
    // `ifta` holds until List is pressed, fails until that command's open returns, and holds again
    // afterwards if the audit is then an IFTA one.
    const auto audit = [this](Condition rule) -> Condition {
        return [this, rule = std::move(rule)] { return !auditButtonsHeld_ && rule(); };
    };
    const Condition ifta = audit([this] { return workspace_.context().isIftaAudit(); });
    const Condition irp = audit([this] { return workspace_.context().isIrpAudit(); });
    const Condition anyAudit = audit(hasAudit_);

    button("list", "Select Taxpayer", {"List", holdingAuditButtons("taxpayerlist")});
    bar->addSeparator();
    button("taxpayer", "Open Taxpayer Information Screen", {"Info", holdingAuditButtons("taxpayerqz")});
    bar->addSeparator();
    button("iftareported", "IFTA Reported Information", {"IFTA", opening("ifta1"), ifta});
    button("irpreported", "IRP Reported Information", {"IRP", opening("irp1"), irp});
    bar->addSeparator();
    button("trips", "Trips", {"Trips", opening("if_mlsrv"), anyAudit});
    button("fuel", "Fuel Purchases", {"Fuel", opening("if_roadp"), ifta});
    button("bulkfuel", "Bulk Fuel", {"Bulk", opening("if_blkfl"), ifta});
    button("mpg", "MPG Analysis", {"MPG", opening("if_mpg"), ifta});
    button("trucks", "Vehicles", {"Trucks", opening("trucks"), anyAudit});
    bar->addSeparator();
    button("iftaaudited", "IFTA Audited Summary and Calculation", {"IFTA", opening("ifta2"), ifta});
    button("irpaudited", "IRP Audited Summary and Calculation", {"IRP", opening("irp2"), irp});
    bar->addSeparator();
    button("iftareports", "IFTA Print Screen", {"IFTA", opening("auditreportqz"), ifta});
    button("irpreports", "IRP Print Screen", {"IRP", opening("irpreportqz"), irp});
    bar->addSeparator();
    // Takes hasAudit_ without the audit wrapper, so holding the audit buttons does not turn this
    // one off.
    button("backup", "Backup Audits", {"Save", holdingAuditButtons("export"), hasAudit_});
    button("restore", "Restore Audits", {"Import", holdingAuditButtons("import")});
    button("exit", "Close the Audit Program", {"Close", [this] { quit(); }});
}

} // namespace ordavo::shell
