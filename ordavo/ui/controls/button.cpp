/*
 * Runs a form's commands from push buttons, with the checks on the field being typed in coming
 * before the action. The constructor wires the click, the chained setters adjust the button
 * afterwards, and the functions at the end build the usual buttons from these parts.
 */
#include "ordavo/ui/controls/button.h"

#include "ordavo/ui/theme.h"

namespace ordavo {

Button::Button(WorkForm& form, const QString& caption, Action action, std::source_location where)
    : QPushButton(caption, &form), FormControl(form) {
    // Otherwise Enter pressed in a field of the dialog could click this button.
    setAutoDefault(false);
    // A click leaves the focus in the field, so that the field's checks run here, and not in the middle of the click.
    setFocusPolicy(Qt::TabFocus);
    // `checksFields_` is read at the click, not here, so `skipsChecks` still works on a finished
    // button. When `writebuffer` returns false, the action does not run.
    connect(this, &QPushButton::clicked, this, [this, &form, action = std::move(action), where] {
        if (!checksFields_ || form.writebuffer())
            form.attempt(action, where);
    });
}

Button* Button::enabledWhen(Condition condition) {
    enabled_ = std::move(condition);
    return this;
}

Button* Button::tip(const QString& text) {
    setToolTip(text);
    return this;
}

Button* Button::withIcon(const QString& name) {
    setIcon(ordavo::icon(name));
    return this;
}

Button* Button::skipsChecks() {
    checksFields_ = false;
    return this;
}

void Button::refresh() {
    // Without a condition the enabled state is left as it is.
    if (enabled_)
        setEnabled(enabled_());
}

QSize Button::sizeHint() const {
    constexpr QSize least(80, 28);
    constexpr int padding = 28;
    const int picture = icon().isNull() ? 0 : iconSize().width() + 4;
    // The width leaves out the "&" that marks the shortcut key. Without an icon, a text 40 wide
    // needs 68 and gets the least width of 80, while one 60 wide gets 88.
    return QSize(fontMetrics().size(Qt::TextShowMnemonic, text()).width() + picture + padding, 0)
        .expandedTo({least.width(), std::max(least.height(), QPushButton::sizeHint().height())});
}

Button* okButton(WorkForm& form) {
    return new Button(form, "&OK", [&form] {
        if (form.save())
            form.accept();
    });
}

Button* cancelButton(WorkForm& form) {
    auto* button = new Button(form, "Cancel", [&form] {
        // The edits are dropped before the dialog closes.
        form.revertEdits();
        form.done(QDialog::Rejected);
    });
    return button->skipsChecks();
}

Button* closeButton(WorkForm& form) {
    return new Button(form, "&Close", [&form] { form.done(QDialog::Rejected); });
}

Button* deleteButton(WorkForm& form, Cursor& cursor) {
    auto* button = new Button(form, "Delete", [&form, &cursor] {
        if (form.confirm("Do you want to delete this record?"))
            cursor.removeCurrent();
    });
    return button->enabledWhen([&cursor] { return cursor.hasCurrent(); });
}

} // namespace ordavo
