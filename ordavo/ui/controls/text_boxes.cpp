/*
 * Provides the controls for typed text: single lines, a line that searches a cursor, and memos.
 * Editing marks the text as typed, and on leaving, Editor asks typedValue() to turn it into a
 * value or say why it cannot. In a TextBox the EntryFormat governs what may be typed, how a value
 * is shown and when the box is full. Text set by display() must not count as typed, so each kind
 * of box avoids the signal that marks it.
 */
#include "ordavo/ui/controls/text_boxes.h"

#include "ordavo/ui/fitted_text.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include <QTimer>
#include <functional>

namespace ordavo {
namespace {

constexpr int textPadding = 14;

bool isPrintable(const QKeyEvent& event) {
    return !event.text().isEmpty() && event.text().front().isPrint() && event.modifiers() != Qt::ControlModifier;
}

} // namespace

TextBox::TextBox(WorkForm& form, Binding bound, const QString& mask)
    : BoundWidget(form, std::move(bound)), format_(binding().field, mask),
      advances_(format_.kind() == Value::Kind::Date || mask == masks::currency || mask == masks::largeNumber ||
                mask == masks::state) {
    setAlignment(format_.alignment());
    format_.guard(*this, std::bind_front(&WorkForm::refuseEntry, &form));
    // widestText() is at most 24 characters long, so a text field 30 wide expands, while one 10
    // wide keeps a fixed width.
    const bool isFreeText = format_.kind() == Value::Kind::Text && format_.widestText().size() > 15;
    setSizePolicy(isFreeText ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (format_.kind() == Value::Kind::Date)
        setPlaceholderText("  /  /");
    connect(this, &QLineEdit::textEdited, this, [this] { markTyped(); });
}

TextBox* TextBox::advanceWhenFull(bool advances) {
    advances_ = advances;
    return this;
}

TextBox* TextBox::keepTextOnEntry() {
    selectsOnEntry_ = false;
    return this;
}

QSize TextBox::sizeHint() const {
    // Numbers and dates of one width line up in a column of fields.
    const bool figure = format_.kind() != Value::Kind::Text;
    const int usual = figure ? fontMetrics().horizontalAdvance("-000,000,000.00") : 0;
    // The common width is a minimum: a figure whose widest text is longer still gets the room it
    // needs.
    return {std::max(usual, fontMetrics().horizontalAdvance(format_.widestText())) + textPadding,
            QLineEdit::sizeHint().height()};
}

QSize TextBox::minimumSizeHint() const {
    return sizeHint().boundedTo({fontMetrics().averageCharWidth() * 12, QWIDGETSIZE_MAX});
}

void TextBox::display(const Value& value) {
    // Without a current row the box is empty, rather than showing a zero or a blank date.
    const bool noRow = binding().exists && !binding().exists();
    const QString shown = noRow ? QString() : format_.show(value);
    if (shown == text())
        return;
    const QValidator* rule = validator();
    setValidator(nullptr); // What is stored is shown as it is.
    setText(shown);
    setValidator(rule);
    // Selected text is replaced by the next key; without the focus, a long text shows its
    // beginning.
    hasFocus() ? selectAll() : setCursorPosition(0);
}

// Checks the bound value, not the text in the box, for values that were not typed here. An
// unusable field passes, since the auditor could not correct it.
bool TextBox::holdsStorableValue() {
    const std::optional<QString> why = isUsable() ? format_.refusal(value()) : std::nullopt;
    if (why) {
        form().notice(*why);
        focus();
    }
    return !why;
}

// writeBack() only keeps the focus when it gets nothing, so the reason has to be given here.
// "0,35" gets the message about commas, other text the general one or that for dates.
std::optional<Value> TextBox::typedValue() {
    std::optional<Value> typed = format_.read(text());
    if (!typed && format_.holdsMisplacedComma(text()))
        form().refuseEntry(EntryFormat::misplacedComma);
    else if (!typed)
        form().notice(format_.kind() == Value::Kind::Date ? "Invalid date. Type it as month/day/year."
                                                          : "Invalid input.");
    return typed;
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!selectsOnEntry_) {
        // Puts the caret at the end without selecting, unless typing is under way and the caret
        // has its place.
        if (!isTyping())
            end(false);
        return;
    }
    if (event->reason() == Qt::ActiveWindowFocusReason && isModified())
        return; // Back from another window, typing goes on where it stopped.
    if (event->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this,
                           [this] { isTyping() ? void() : selectAll(); }); // After the click has set the caret.
    else if (event->reason() != Qt::PopupFocusReason && !isTyping())
        selectAll();
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        focusNextPrevChild(event->key() == Qt::Key_Down);
        return;
    }
    // Typing over a selection counts as a change even if the text comes out the same, as when "Y"
    // is typed over a selected "Y".
    const QString before = hasSelectedText() ? QString() : text();
    QLineEdit::keyPressEvent(event);
    const bool typedLast =
        isPrintable(*event) && text() != before && !hasSelectedText() && cursorPosition() == text().size();
    // With two decimals, the 4 that completes "12.34" moves on. A key in the middle of the text
    // does not, as the caret must be at the end.
    if (advances_ && typedLast && format_.isFull(text()) && !form().holdsFullFields())
        focusNextPrevChild(true);
}

OlderTextBox::OlderTextBox(WorkForm& form, Binding binding, const QString& mask, QColor colour)
    : TextBox(form, std::move(binding), mask), mask_(mask) {
    advanceWhenFull();
    keepTextOnEntry();
    restingColour(colour);
}

void OlderTextBox::resizeEvent(QResizeEvent* event) {
    TextBox::resizeEvent(event);
    constexpr int innerMargin = 2; // The line's own, on each side.
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    const int room = style()->subElementRect(QStyle::SE_LineEditContents, &frame, this).width() - textMargins().left() -
                     textMargins().right() - 2 * innerMargin;
    // Measures from the unstretched font each time, so that a box that grows again gets its normal
    // letters back.
    QFont unstretched = font();
    unstretched.setStretch(QFont::Unstretched);
    // A mask of figures is its own largest value, but for its sign, which the widest text already has.
    const QString largest = QString(mask_).remove(u'-');
    const QFont fitted = narrowedToFit(unstretched, [&](const QFontMetrics& metrics) {
        return std::max(metrics.horizontalAdvance(format().widestText()), metrics.horizontalAdvance(largest)) <= room;
    });
    // Sets the font only when the stretch differs, which spares needless layout on each resize.
    if (fitted.stretch() != font().stretch())
        setFont(fitted);
}

SearchBox::SearchBox(WorkForm& form, Binding binding, Cursor& searched, FieldName field)
    : TextBox(form, std::move(binding)), searched_(searched), field_(field) {}

void SearchBox::keyPressEvent(QKeyEvent* event) {
    // A completion is a selection that runs from behind the typed letters to the end of the text.
    const bool completing = hasSelectedText() && selectionStart() > 0 && selectionEnd() == text().size();
    if (event->key() == Qt::Key_Backspace && completing)
        return handlekey(selectionStart() - 1);
    TextBox::keyPressEvent(event);
    // Delete drops the completion, so that a name can be entered which is the beginning of another.
    const bool searches = isPrintable(*event) || event->key() == Qt::Key_Backspace ||
                          (event->key() == Qt::Key_Delete && text().isEmpty());
    // Searches only with the caret at the end; a correction in the middle of the text is left as
    // typed.
    if (searches && cursorPosition() == text().size())
        handlekey(cursorPosition());
}

void SearchBox::handlekey(int typedLength) {
    const QString typed = text().left(typedLength);
    markTyped();
    form().attempt([&] {
        const auto begins = [&](const Record& row) {
            return row.text(field_).trimmed().startsWith(typed, Qt::CaseInsensitive);
        };
        if (typed.isEmpty() || !searched_.locate(begins))
            searched_.moveTo(-1);
    });
    setText(searched_.hasCurrent() ? searched_.current().text(field_).trimmed() : typed);
    // Selects backwards from the end, leaving the caret behind the typed part. For "Sm" completed
    // to "Smith" this is setSelection(5, -3), and the next letter replaces "ith".
    setSelection(int(text().size()), typedLength - int(text().size()));
}

MemoBox::MemoBox(WorkForm& form, Binding bound, int lines) : BoundWidget(form, std::move(bound)), lines_(lines) {
    setTabChangesFocus(true);
    if (lines <= 3)
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        keepWithinWidth();
        markTyped();
    });
}

QSize MemoBox::sizeHint() const {
    return {fontMetrics().averageCharWidth() * 36, fontMetrics().lineSpacing() * lines_ + textPadding};
}

QSize MemoBox::minimumSizeHint() const {
    return {fontMetrics().averageCharWidth() * 12, fontMetrics().lineSpacing() * std::min(lines_, 3) + textPadding};
}

void MemoBox::keepWithinWidth() {
    // The document counts a closing paragraph mark that is not part of the text, hence the 1. With
    // a width of 60, 63 characters give an excess of 3.
    const int excess = document()->characterCount() - 1 - binding().field.width;
    if (binding().field.isMemo() || excess <= 0)
        return;
    QTextCursor typed = textCursor();
    // Removes the characters just before the caret, where typed or pasted text ends, and so keeps
    // what stood after it. The removal signals another change, which then finds no excess.
    typed.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, excess);
    typed.removeSelectedText();
    form().desktop().beep(); // As a box does for a key that it refuses.
}

void MemoBox::display(const Value& value) {
    // Comparing with shown_ avoids fetching the whole text from the document at each refresh; a
    // modified document is compared in full below.
    if (value.text() == shown_ && !document()->isModified())
        return;
    // Keeps a stored value from being marked as typed or cut to the field's width.
    const QSignalBlocker notTyped(this);
    shown_ = value.text();
    // Setting the same text again would lose the caret and the scroll position.
    if (toPlainText() != shown_)
        setPlainText(shown_);
    document()->setModified(false);
}

// Stays enabled, unlike other controls, so that a long memo can still be scrolled and its text
// selected. While it is not usable, Tab passes it by and a click still reaches it.
void MemoBox::setUsable(bool usable) {
    if (isReadOnly() == usable)
        setReadOnly(!usable);
    setFocusPolicy(usable ? Qt::StrongFocus : Qt::ClickFocus);
}

std::optional<Value> MemoBox::typedValue() {
    return toPlainText();
}

} // namespace ordavo
