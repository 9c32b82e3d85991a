#pragma once

#include "cartavel/control/automation/automation_object.h"

#include <QDialog>
#include <QFileDialog>
#include <QPointer>

class QLineEdit;

namespace cartavel {

class CCartavel2;

/// Picks a folder. With nothing selected, the choice is the folder that is shown.
class CFolderDialog : public QFileDialog {
public:
    /// `folder` is where it starts, and receives the choice.
    CFolderDialog(QString& folder, QWidget* parent);
};

/// The control's property page. What is entered reaches the control with OK or Apply.
class CCartavel2PropPage : public QDialog, public AutomationObject {
public:
    /// Opens over the control that it edits.
    explicit CCartavel2PropPage(CCartavel2* control = nullptr);

    /// It has no members of its own.
    static const MemberTable& table();
    const MemberTable& members() const override { return table(); }

    void setControl(CCartavel2* control);

private:
    /// A property of the control, and the value it had when its editor last showed it.
    struct Field {
        const char* name;
        QWidget* editor;
        QVariant shown;
    };

    QLayout* folderRow(QLineEdit* edit, void (CCartavel2PropPage::*browse)());
    void showControl();
    void apply();
    void OnBrowseDataPath();
    void OnBrowseStreetPath();
    /// Empty when the picker is cancelled.
    QString pickFolder(QString start);

    QPointer<CCartavel2> control_;
    QLineEdit* dataPath_;
    QLineEdit* streetPath_;
    std::vector<Field> fields_;
};

} // namespace cartavel
