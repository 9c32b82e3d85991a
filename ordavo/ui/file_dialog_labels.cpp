/*
 * Keeps the labels of file dialogs as a chain of live objects: each new one becomes current and
 * remembers the one before, which its destructor puts back, so they must end in the reverse order
 * of their making.
 */
#include "ordavo/ui/file_dialog_labels.h"

#include <QFileDialog>

#include <utility>

namespace ordavo {
namespace {

const FileDialogLabels* current = nullptr;

} // namespace

FileDialogLabels::FileDialogLabels(QString prompt, QString button)
    : prompt_(std::move(prompt)), button_(std::move(button)), outer_(std::exchange(current, this)) {}

FileDialogLabels::~FileDialogLabels() {
    current = outer_;
}

void FileDialogLabels::applyTo(QFileDialog& dialog) {
    if (!current)
        return;
    dialog.setLabelText(QFileDialog::FileName, current->prompt_);
    dialog.setLabelText(QFileDialog::Accept, current->button_);
}

} // namespace ordavo
