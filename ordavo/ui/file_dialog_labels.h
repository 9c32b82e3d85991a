#pragma once

#include <QString>

class QFileDialog;

namespace ordavo {

/// While it lives, the desktop's file dialogs carry this prompt and this caption on their accepting button.
class FileDialogLabels {
public:
    explicit FileDialogLabels(QString prompt, QString button = "&Open");
    ~FileDialogLabels();
    Q_DISABLE_COPY_MOVE(FileDialogLabels)

    /// Leaves the dialog its own labels when there are none.
    static void applyTo(QFileDialog& dialog);

private:
    QString prompt_;
    QString button_;
    const FileDialogLabels* outer_;
};

} // namespace ordavo
