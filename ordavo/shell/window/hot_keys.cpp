#include "ordavo/shell/window/hot_keys.h"

#include "ordavo/store/views.h"
#include "ordavo/ui/work_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace ordavo::shell {
namespace {

/// Posting adds to the jurisdiction lines. An edit still pending in a form beneath would later overwrite that sum.
bool storePendingLines(WorkForm& form) {
    return form.writebuffer() && (form.isEditing() || form.attempt([&] {
               for (Cursor* cursor : form.findChildren<Cursor*>(Qt::FindDirectChildrenOnly)) {
                   if (cursor->table().name() == "if_qtrjr")
                       cursor->commit();
               }
           }));
}

/// A new audit is current before it is saved. Undoing it would leave its adjustments without an audit.
bool auditIsUnsaved(const Workspace& workspace) {
    return workspace.context().hasAudit() && workspace.store().count(view("v_taxpayer", workspace.context())) == 0;
}

} // namespace

HotKeys::HotKeys(Workspace& workspace, QWidget& mainWindow)
    : QObject(&mainWindow), workspace_(workspace), mainWindow_(mainWindow) {
    qApp->installEventFilter(this);
}

bool HotKeys::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !receiver->isWidgetType())
        return false;
    const QKeyCombination keys = static_cast<QKeyEvent*>(event)->keyCombination();
    if (keys == QKeyCombination(Qt::ControlModifier, Qt::Key_R))
        return receiver->metaObject()->indexOfMethod("redo()") >= 0 && QMetaObject::invokeMethod(receiver, "redo");
    if (keys != QKeyCombination(Qt::Key_F4) && keys != QKeyCombination(Qt::Key_F5))
        return false;
    QTimer::singleShot(0, this, [this, keys] { openOnTop(keys.key() == Qt::Key_F4 ? "audtrack1" : "audtrack2"); });
    return true;
}

void HotKeys::openOnTop(const QString& name) {
    QWidget* top = QApplication::activeWindow();
    auto* form = qobject_cast<WorkForm*>(top);
    // A message box or a file dialog belongs to an action that is still under way.
    const bool interrupts = workspace_.store().inTransaction() || (!form && QApplication::activeModalWidget());
    const bool isOpen = std::ranges::any_of(QApplication::topLevelWidgets(), [&](const QWidget* window) {
        return window->objectName() == name && window->isVisible();
    });
    if (interrupts || isOpen)
        return;
    if (form && form->isEditing() && auditIsUnsaved(workspace_))
        form->notice("Save the new audit first.");
    else if (!form || storePendingLines(*form))
        workspace_.open(name, form ? top : &mainWindow_);
}

} // namespace ordavo::shell
