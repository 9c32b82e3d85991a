#pragma once

#include "ordavo/ui/form_control.h"
#include "ordavo/ui/work_form.h"

#include <QPushButton>

namespace ordavo {

/// A command. It first has the field being typed in hand over its value, then runs its action in the form's `attempt`.
class Button : public QPushButton, public FormControl {
public:
    Button(WorkForm& form, const QString& caption, Action action,
           std::source_location where = std::source_location::current());

    Button* enabledWhen(Condition condition);
    Button* tip(const QString& text);
    Button* withIcon(const QString& name);
    /// For Undo and Cancel, which must work when the field being typed in would be refused.
    Button* skipsChecks();

    void refresh() override;

protected:
    QSize sizeHint() const override;

private:
    Condition enabled_;
    bool checksFields_ = true;
};

/// "OK": saves the work cursor's row and closes; stays open when that fails.
Button* okButton(WorkForm& form);
/// "Cancel": drops the work cursor's pending edits and closes.
Button* cancelButton(WorkForm& form);
/// "Close": closes at once.
Button* closeButton(WorkForm& form);
/// "Delete": deletes the cursor's current row, after asking.
Button* deleteButton(WorkForm& form, Cursor& cursor);

} // namespace ordavo
