#pragma once

#include "ordavo/core/record.h"
#include "ordavo/ui/controls/editor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>

namespace ordavo {

struct Choice {
    Value value;
    QString label;
};
using Choices = std::vector<Choice>;

Choices choicesOf(const QStringList& texts);
/// One for each row. With a `description` field the label is "TX  Texas".
Choices choicesOf(const Records& rows, FieldName field, FieldName description = {});

/// A drop-down list. A stored value that is not among the choices is shown, and kept until another is chosen.
class ListBox : public BoundWidget<QComboBox> {
public:
    ListBox(WorkForm& form, Binding binding, Choices choices);

    void setChoices(Choices choices);
    /// An unlisted value is still shown, in grey, but not offered among the choices.
    ListBox* offerChoicesOnly();

protected:
    void display(const Value& value) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    Choices choices_;
    bool choicesOnly_ = false;
};

class CheckBox : public BoundWidget<QCheckBox> {
public:
    CheckBox(WorkForm& form, Binding binding, const QString& caption);

protected:
    void display(const Value& value) override;
};

/// Option buttons, one for each choice.
class OptionGroup : public BoundWidget<QWidget> {
public:
    OptionGroup(WorkForm& form, Binding binding, Choices choices, Qt::Orientation orientation = Qt::Horizontal);

protected:
    void display(const Value& value) override;

private:
    Choices choices_;
    QButtonGroup buttons_;
};

} // namespace ordavo
