/*
 * Lays out labelled controls in columns and makes each control from a Source. bindingOf() turns
 * the source into a Binding, the control is built on it, and add() puts it as a new row into
 * column_, the column begun last. nextColumn() redirects later rows and leaves earlier columns in
 * the layout. The constructor therefore begins the first column itself, before any field can be
 * added.
 */
#include "ordavo/ui/controls/field_group.h"

#include <QBoxLayout>
#include <QLabel>

namespace ordavo {

FieldGroup::FieldGroup(WorkForm& form, Cursor& cursor, const QString& title) : FieldGroup(form, title) {
    cursor_ = &cursor;
}

FieldGroup::FieldGroup(WorkForm& form, const QString& title) : QGroupBox(title, &form), form_(form) {
    auto* columns = new QHBoxLayout(this);
    columns->setSpacing(24);
    if (title.isEmpty())
        columns->setContentsMargins({});
    nextColumn();
}

bool FieldGroup::event(QEvent* event) {
    if (!title().isEmpty())
        return QGroupBox::event(event);
    // Without a title there is no frame, nor room for one.
    if (event->type() == QEvent::Paint)
        return true;
    // The group box handles the event first, as it may set margins for its frame while doing so;
    // they are cleared afterwards.
    const bool handled = QGroupBox::event(event);
    if (!contentsMargins().isNull())
        setContentsMargins({});
    return handled;
}

void FieldGroup::nextColumn() {
    column_ = new QFormLayout;
    // Only fields whose size policy expands take the spare width, so short figures and dates keep
    // their own width beside long texts.
    column_->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    column_->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    column_->setHorizontalSpacing(10);
    column_->setVerticalSpacing(6);
    // The cast relies on the constructor having installed a QHBoxLayout. The equal stretch of 1
    // shares spare width among the columns.
    static_cast<QHBoxLayout*>(layout())->addLayout(column_, 1);
}

// A binding of its own wins over the group's cursor. A bare field name in a group without a cursor
// throws while the form is being built.
Binding FieldGroup::bindingOf(const Source& source) const {
    if (!source.binding && !cursor_)
        throw std::logic_error("A group without a cursor has no field " + std::string(source.field) + ".");
    return source.binding ? *source.binding : bindField(*cursor_, source.field);
}

TextBox* FieldGroup::box(const QString& label, const Source& source, const QString& mask) {
    return added(label, new TextBox(form_, bindingOf(source), mask));
}

TextBox* FieldGroup::shown(const QString& label, const Source& source, const QString& mask) {
    TextBox* control = box(label, source, mask);
    // Takes the setter from the binding, so no later condition can make the control editable.
    control->Editor::readOnly();
    return control;
}

MemoBox* FieldGroup::memo(const QString& label, const Source& source, int lines) {
    return added(label, new MemoBox(form_, bindingOf(source), lines));
}

ListBox* FieldGroup::list(const QString& label, const Source& source, Choices choices) {
    return added(label, new ListBox(form_, bindingOf(source), std::move(choices)));
}

OptionGroup* FieldGroup::options(const QString& label, const Source& source, Choices choices,
                                 Qt::Orientation orientation) {
    return added(label, new OptionGroup(form_, bindingOf(source), std::move(choices), orientation));
}

CheckBox* FieldGroup::checkBox(const QString& caption, const Source& source) {
    return added({}, new CheckBox(form_, bindingOf(source), caption));
}

void FieldGroup::add(const QString& label, QWidget* widget) {
    label.isEmpty() ? column_->addRow(widget) : column_->addRow(label, widget);
}

void FieldGroup::add(const QString& label, std::initializer_list<QWidget*> widgets) {
    auto* holder = new QWidget;
    holder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins({});
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    // If none of the widgets grows, the stretch takes the spare width and keeps them together at
    // the left.
    if (!(row->expandingDirections() & Qt::Horizontal))
        row->addStretch();
    add(label, holder);
    // The label would otherwise point to the holder, which takes no focus; its shortcut key has to
    // lead to the first widget. Without a label there is no caption to set.
    if (auto* caption = qobject_cast<QLabel*>(column_->labelForField(holder)))
        caption->setBuddy(*widgets.begin());
}

void FieldGroup::setRowVisible(QWidget* widget, bool visible) {
    // Looks through all columns, since the row may stand in an earlier one than column_.
    for (QFormLayout* column : findChildren<QFormLayout*>()) {
        if (column->indexOf(widget) >= 0)
            column->setRowVisible(widget, visible);
    }
}

} // namespace ordavo
