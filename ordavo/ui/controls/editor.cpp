/*
 * Connects a widget to its bound value and carries a field through being entered, typed in and
 * left. Focus events reach watchFocus(), which calls enter() or writeBack(). Typed text waits
 * behind typing_ until writeBack() hands it over, while a chosen value goes through choose() at
 * once; both use handOver(), which sets the value before onChange_ runs. entered_ marks the field
 * as open. refresh() shows the bound value again, but spares text still being typed as long as the
 * field is usable.
 */
#include "ordavo/ui/controls/editor.h"

#include "ordavo/ui/theme.h"

#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTimer>

namespace ordavo {

Editor::Editor(WorkForm& form, QWidget* widget, Binding binding)
    : FormControl(form), widget_(widget), binding_(std::move(binding)) {
    widget_->setObjectName(QString::fromStdString(binding_.field.name));
}

Editor* Editor::onEnter(Action action) {
    onEnter_ = std::move(action);
    return this;
}

Editor* Editor::onChange(Action action) {
    onChange_ = std::move(action);
    return this;
}

Editor* Editor::onLeave(Action action) {
    onLeave_ = std::move(action);
    return this;
}

Editor* Editor::check(Condition accepts) {
    check_ = std::move(accepts);
    return this;
}

Editor* Editor::enabledWhen(Condition condition) {
    enabled_ = std::move(condition);
    return this;
}

Editor* Editor::alwaysEnabled() {
    return enabledWhen([] { return true; });
}

Editor* Editor::readOnly() {
    // Without a setter isUsable() is false whatever enabledWhen() says, so the two can be called
    // in either order.
    binding_.set = nullptr;
    return this;
}

Editor* Editor::tip(const QString& text) {
    widget_->setToolTip(text);
    return this;
}

Editor* Editor::restingColour(QColor colour) {
    resting_ = colour;
    paintBackground();
    return this;
}

Editor* Editor::withoutFocusColour() {
    marksFocus_ = false;
    paintBackground();
    return this;
}

void Editor::focus() {
    // Climbs from the widget to its window, so that with tabs inside tabs each enclosing page is
    // brought forward.
    for (QWidget* inner = widget_; inner && !inner->isWindow(); inner = inner->parentWidget()) {
        // A tab widget keeps its pages in a stack of its own.
        if (auto* pages = qobject_cast<QTabWidget*>(inner->parent()->parent()); pages && pages->indexOf(inner) >= 0)
            pages->setCurrentWidget(inner);
    }
    // Comes before setFocus(), since a widget that is still disabled cannot take the focus.
    refresh();
    widget_->setFocus(Qt::TabFocusReason);
}

bool Editor::isUsable() const {
    return binding_.set && (!binding_.exists || binding_.exists()) && (enabled_ ? enabled_() : form().acceptsInput());
}

void Editor::refresh() {
    const bool usable = isUsable();
    // Text typed into a field that has become unusable can no longer be handed over; dropping it
    // lets display() restore the bound value below.
    if (!usable)
        discardTyping();
    setUsable(usable);
    paintBackground();
    if (!typing_)
        display(value());
}

void Editor::setUsable(bool usable) {
    widget_->setEnabled(usable);
}

void Editor::markTyped() {
    typing_ = entered_ = true;
}

void Editor::discardTyping() {
    typing_ = entered_ = false;
}

void Editor::choose(const Value& chosen) {
    entered_ = false; // Choosing is not leaving.
    if (form().writebuffer())
        form().attempt([&] { handOver(chosen); });
    else
        refresh();
    // Worked out afresh, because onChange_ may have moved the focus or made the field unusable.
    entered_ = widget_->hasFocus() && isUsable();
}

void Editor::handOver(const Value& entered) {
    const Value before = value();
    binding_.set(entered);
    // Only after the setter has returned: if it throws, the text still counts as typed and a
    // refresh does not overwrite it.
    typing_ = false;
    // Compares what the binding now returns, not what was entered, so typing the same value again
    // does not run onChange_.
    if (onChange_ && value() != before)
        onChange_();
}

bool Editor::writeBack() {
    if (!entered_ || leaving_)
        return true;
    // The setter, the check and the handlers may move the focus or open a message box; the focus
    // events from that must not start a second leaving.
    const QScopedValueRollback busy(leaving_, true);
    const std::optional<Value> typed = typing_ ? typedValue() : std::nullopt;
    if (typing_ && !typed)
        return false;
    bool accepted = false;
    form().attempt([&] {
        if (typed)
            handOver(*typed);
        // The value is already handed over, so the check can read it from the binding. If it
        // refuses, entered_ stays true and the next attempt to leave checks again.
        if (check_ && !check_())
            return;
        entered_ = false;
        if (onLeave_)
            onLeave_();
        accepted = true;
    });
    return accepted;
}

void Editor::watchFocus(const QEvent& event) {
    if (event.type() != QEvent::FocusIn && event.type() != QEvent::FocusOut)
        return;
    // Comes before the returns below, since the colour follows the focus even when the event
    // counts as neither entering nor leaving.
    paintBackground();
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    const bool staysInForm = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    if (form().isRefreshing() || !form().isVisible() || leaving_)
        return;
    if (event.type() == QEvent::FocusIn) {
        // The first field of a form gets the focus as its window opens.
        if (staysInForm || !everEntered_)
            enter();
    } else if (staysInForm && !writeBack()) {
        // Waits for the event loop, because the focus is still on its way to another widget.
        QTimer::singleShot(0, widget_, [this] { focus(); });
    }
}

void Editor::enter() {
    // While another field refuses to be left, the focus is only passing through.
    if (entered_ || !isUsable() || form().hasOpenField())
        return;
    entered_ = everEntered_ = true;
    if (onEnter_)
        form().attempt(onEnter_);
}

void Editor::paintBackground() {
    QPalette palette = widget_->palette();
    const bool usable = isUsable();
    // A memo box does not turn yellow: it would become a yellow page, and its caret shows where the focus is.
    const bool marksFocus = marksFocus_ && widget_->hasFocus() && !qobject_cast<QPlainTextEdit*>(widget_);
    // Being unusable outranks having the focus, which outranks the resting colour.
    const QColor background = !usable ? colours::shownOnly : marksFocus ? colours::focus : resting_;
    palette.setColor(QPalette::Base, background);
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        palette.setColor(QPalette::Disabled, role, colours::text);
    if (palette != widget_->palette())
        widget_->setPalette(palette);
}

} // namespace ordavo
