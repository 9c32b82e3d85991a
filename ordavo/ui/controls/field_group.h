#pragma once

#include "ordavo/ui/controls/choice_boxes.h"
#include "ordavo/ui/controls/text_boxes.h"

#include <QFormLayout>
#include <QGroupBox>

namespace ordavo {

/// Labelled fields in aligned columns, framed if the group has a title. A field is named by its cursor's field, or
/// given as any Binding.
class FieldGroup : public QGroupBox {
public:
    FieldGroup(WorkForm& form, Cursor& cursor, const QString& title = {});
    explicit FieldGroup(WorkForm& form, const QString& title = {});

    /// A field of the group's cursor, or a binding of its own.
    struct Source {
        Source(const char* field) : field(field) {}
        Source(FieldName field) : field(field) {}
        Source(Binding binding) : binding(std::move(binding)) {}
        FieldName field;
        std::optional<Binding> binding;
    };

    /// A text, number or date.
    TextBox* box(const QString& label, const Source& source, const QString& mask = {});
    /// The same, but never editable.
    TextBox* shown(const QString& label, const Source& source, const QString& mask = {});
    MemoBox* memo(const QString& label, const Source& source, int lines = 3);
    ListBox* list(const QString& label, const Source& source, Choices choices);
    OptionGroup* options(const QString& label, const Source& source, Choices choices,
                         Qt::Orientation orientation = Qt::Horizontal);
    CheckBox* checkBox(const QString& caption, const Source& source);

    /// Any widget; without a label it spans the column.
    void add(const QString& label, QWidget* widget);
    /// Several widgets side by side.
    void add(const QString& label, std::initializer_list<QWidget*> widgets);
    /// Further fields go into a new column.
    void nextColumn();

    /// Hides or shows the row that holds the widget, with its label.
    void setRowVisible(QWidget* widget, bool visible);

protected:
    bool event(QEvent* event) override;

private:
    Binding bindingOf(const Source& source) const;
    template <class Control>
    Control* added(const QString& label, Control* control) {
        add(label, control);
        return control;
    }

    WorkForm& form_;
    Cursor* cursor_ = nullptr;
    QFormLayout* column_ = nullptr;
};

} // namespace ordavo
