#pragma once

#include "ordavo/ui/work_form.h"

#include <QMainWindow>
#include <QPointer>

namespace ordavo::shell {

/// The menu, the toolbar and the caption that names the current audit.
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(Workspace& workspace);
    ~MainWindow() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    /// A bar of the menu or a button of the toolbar.
    struct Command {
        QString text;
        Action action;
        Condition enabled;
        QKeySequence hotKey;
        QString statusTip;
    };

    void buildFileMenu();
    void buildEditMenu();
    void buildWorkpapersMenu();
    void buildViewMenu();
    void buildUpdateMenu();
    void buildWindowAndHelpMenus();
    void buildToolBar();

    QMenu* addPad(const QString& text, const QString& statusTip = {});
    QMenu* addSubmenu(QMenu* menu, const QString& text, Condition enabled = {});
    QAction* add(QWidget* holder, const Command& command);
    Action opening(const QString& form);
    void applyConditions();

    /// The work form that the editing commands act on, if any.
    QWidget* activeForm() const;
    /// Whether a work form is active, which the Window pad needs.
    bool FormIsObject() const;
    /// An editing command, which acts on the control that has the focus.
    Action editing(const char* slot);
    void chooseReports();
    void cleanUp();
    void startCalculator();
    void quit();

    Workspace& workspace_;
    const Condition hasAudit_ = [this] { return workspace_.context().hasAudit(); };
    bool auditButtonsHeld_ = false; ///< While a form that chooses or replaces the audit is open.
    std::vector<std::pair<QAction*, Condition>> conditions_;
    QPointer<QWidget> lastForm_; ///< The work form that was active last.
};

} // namespace ordavo::shell
