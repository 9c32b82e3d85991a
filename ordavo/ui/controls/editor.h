#pragma once

#include "ordavo/ui/controls/binding.h"
#include "ordavo/ui/form_control.h"
#include "ordavo/ui/work_form.h"

namespace ordavo {

/// What all bound controls share: when they can be used, and the form's handlers for entering, changing and leaving.
///
/// Unless told otherwise, a control can be used while its form accepts input and its cursor has a current row.
/// Another window coming to the front, a message box included, is neither leaving nor entering.
class Editor : public FormControl {
public:
    QWidget* widget() const { return widget_; }
    Value value() const { return binding_.get(); }

    Editor* onEnter(Action action);
    /// When the auditor has changed the value: at once for a list or a check box, on leaving for a typed one.
    Editor* onChange(Action action);
    /// On leaving, changed or not. The value has been handed over.
    Editor* onLeave(Action action);
    /// On leaving, before onLeave. False keeps the focus here; the check itself says why.
    Editor* check(Condition accepts);

    /// Replaces the usual rule.
    Editor* enabledWhen(Condition condition);
    /// Usable while browsing too.
    Editor* alwaysEnabled();
    /// Only shows its value.
    Editor* readOnly();
    Editor* tip(const QString& text);
    /// The background while it does not have the focus; white unless set. While it has the focus it is yellow.
    Editor* restingColour(QColor colour);
    /// Shows no focus colour.
    Editor* withoutFocusColour();

    /// Brings its page to the front and gives it the focus.
    void focus();

    void refresh() override;
    bool writeBack() override;
    void discardTyping() override;
    bool isOpen() const override { return entered_; }

protected:
    Editor(WorkForm& form, QWidget* widget, Binding binding);

    const Binding& binding() const { return binding_; }
    bool isUsable() const;
    bool isTyping() const { return typing_; }

    virtual void display(const Value& value) = 0;
    virtual void setUsable(bool usable);
    /// What has been typed; nothing, after telling the auditor why, when it is no value of the field.
    virtual std::optional<Value> typedValue() { return value(); }

    /// The auditor has changed the text, which is handed over on leaving.
    void markTyped();
    /// The auditor has chosen a value, which is handed over at once.
    void choose(const Value& chosen);
    /// To be called with every event of the widget, after the widget itself has had it.
    void watchFocus(const QEvent& event);

private:
    void enter();
    void handOver(const Value& entered);
    /// Yellow while it has the focus, but for a memo box; dark text even while it is disabled, since browsing means
    /// reading.
    void paintBackground();

    QWidget* widget_;
    Binding binding_;
    Action onEnter_, onChange_, onLeave_;
    Condition check_, enabled_;
    QColor resting_ = Qt::white;
    bool marksFocus_ = true;
    bool entered_ = false;
    bool everEntered_ = false;
    bool typing_ = false;
    bool leaving_ = false;
};

/// A Qt widget that is an Editor.
template <class Widget>
class BoundWidget : public Widget, public Editor {
protected:
    BoundWidget(WorkForm& form, Binding binding) : Widget(&form), Editor(form, this, std::move(binding)) {}

    bool event(QEvent* event) override {
        const bool handled = Widget::event(event);
        watchFocus(*event);
        return handled;
    }
};

} // namespace ordavo
