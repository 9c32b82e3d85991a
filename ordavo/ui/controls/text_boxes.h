#pragma once

#include "ordavo/ui/controls/editor.h"
#include "ordavo/ui/controls/entry_format.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace ordavo {

/// One line for a text, a number or a date, as its binding's field says. Entering it selects all of it.
///
/// Dates and the currency, large-number and state masks move on when their last position has been typed, unless the
/// form holds full fields. A value is written only when it was typed, so tabbing through a box that shows fewer
/// decimals than are stored changes nothing.
class TextBox : public BoundWidget<QLineEdit> {
public:
    TextBox(WorkForm& form, Binding binding, const QString& mask = {});

    TextBox* advanceWhenFull(bool advances = true);
    /// Entering it leaves its text unselected, the caret at the end.
    TextBox* keepTextOnEntry();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    /// A value put there by the form, not typed, may still be one that the mask refuses.
    bool holdsStorableValue() override;

protected:
    void display(const Value& value) override;
    std::optional<Value> typedValue() override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    const EntryFormat& format() const { return format_; }

private:
    EntryFormat format_;
    bool advances_;
    bool selectsOnEntry_ = true;
};

/// The text box of the older control library, which the vehicle charts' totals use. It does not select its text on
/// entry, it moves on when its last position has been typed, and on leaving it takes back its own colour.
///
/// It takes the width of the column above it, so its font narrows where that is too little for its widest text.
class OlderTextBox : public TextBox {
public:
    OlderTextBox(WorkForm& form, Binding binding, const QString& mask, QColor colour);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString mask_;
};

/// A text box that completes what is typed from the first row of `searched` whose field begins so, and moves there.
/// When there is none, `searched` has no current row.
class SearchBox : public TextBox {
public:
    SearchBox(WorkForm& form, Binding binding, Cursor& searched, FieldName field);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void handlekey(int typedLength);

    Cursor& searched_;
    std::string field_;
};

/// Several lines of text. It can be scrolled and copied from even while it cannot be changed.
class MemoBox : public BoundWidget<QPlainTextEdit> {
public:
    MemoBox(WorkForm& form, Binding binding, int lines = 4);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void display(const Value& value) override;
    void setUsable(bool usable) override;
    std::optional<Value> typedValue() override;

private:
    void keepWithinWidth();

    int lines_;
    QString shown_;
};

} // namespace ordavo
