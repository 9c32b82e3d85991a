#pragma once

#include <QObject>

namespace ordavo {
class Workspace;
}

namespace ordavo::shell {

/// The keys that work in every form, modal or not: F4 enters an adjustment, F5 lists them, Ctrl+R redoes typing.
class HotKeys : public QObject {
public:
    HotKeys(Workspace& workspace, QWidget& mainWindow);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void openOnTop(const QString& name);

    Workspace& workspace_;
    QWidget& mainWindow_;
};

} // namespace ordavo::shell
