#pragma once

#include "ordavo/shell/all_forms.h"
#include "ordavo/shell/window/main_window.h"
#include "tests/ordavo/support/form_test.h"

#include <QAction>

namespace ordavo::shell {

/// The whole application: every form, behind the main window.
class ShellTest : public FormTest {
protected:
    ShellTest() {
        registerAllForms(workspace);
        activate(window);
    }

    /// A toolbar button by its name, or a menu bar by its text.
    QAction& command(const QString& name) {
        for (QAction* action : window.findChildren<QAction*>()) {
            if (action->objectName() == name || action->text().remove('&').section('\t', 0, 0) == name)
                return *action;
        }
        throw std::runtime_error("There is no command " + name.toStdString());
    }

    /// Chooses the command, and lets `use` work in the form that it opens.
    void choose(const QString& name, const std::function<void(Driver)>& use) {
        inNextWindow(use);
        command(name).trigger();
    }

    MainWindow window{workspace};
};

} // namespace ordavo::shell
