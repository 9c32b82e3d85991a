/*
 * Offers a fixed set of values as a drop-down list, a tick box or option buttons. Data runs two
 * ways: `display` shows the bound value, and a user's choice goes to `choose`. The controls listen
 * to signals that Qt sends for user actions and not for changes made by code, so showing a value
 * does not store it again. Lists and option groups find the value among their choices by the same
 * search.
 */
#include "ordavo/ui/controls/choice_boxes.h"

#include "ordavo/core/text.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QRadioButton>
#include <QWheelEvent>

namespace ordavo {
namespace {

// Texts are matched by `sameText`, other kinds by equality. The first match wins, and -1 means
// that there is none.
int indexOf(const Choices& choices, const Value& value) {
    const auto found = std::ranges::find_if(choices, [&](const Choice& choice) {
        return value.kind() == Value::Kind::Text ? sameText(choice.value.text(), value.text()) : choice.value == value;
    });
    return found == choices.end() ? -1 : int(found - choices.begin());
}

/// In an open list Tab takes the marked entry and moves on; left to itself, the list would swallow the key.
class TabLeavesList : public QObject {
public:
    // The list owns the filter as its child, so both go together. The filter sits on the popup's
    // view, which receives the keys while the list is open.
    explicit TabLeavesList(QComboBox& list) : QObject(&list), list_(list) { list.view()->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
            return false;
        const int marked = list_.view()->currentIndex().row();
        list_.hidePopup();
        if (marked >= 0 && marked != list_.currentIndex()) {
            list_.setCurrentIndex(marked);
            // `setCurrentIndex` does not send `activated`, and without that signal the new choice
            // would be shown but not stored.
            emit list_.activated(marked);
        }
        if (list_.hasFocus()) // Unless the choice has sent it elsewhere.
            QCoreApplication::sendEvent(&list_, event);
        return true;
    }

private:
    QComboBox& list_;
};

} // namespace

Choices choicesOf(const QStringList& texts) {
    Choices choices;
    for (const QString& text : texts)
        choices.push_back({text, text});
    return choices;
}

Choices choicesOf(const Records& rows, FieldName field, FieldName description) {
    Choices choices;
    for (const Record& row : rows)
        choices.push_back(
            {row[field], row[field].toString() + (description.empty() ? "" : "  " + row[description].toString())});
    return choices;
}

ListBox::ListBox(WorkForm& form, Binding binding, Choices choices) : BoundWidget(form, std::move(binding)) {
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(12);
    new TabLeavesList(*this);
    setMinimumContentsLength(8);
    setSizeAdjustPolicy(AdjustToContentsOnFirstShow);
    setChoices(std::move(choices));
    connect(this, &QComboBox::activated, this, [this](int index) {
        // The extra entry for an unlisted value comes after the choices, so its index equals their
        // number. Picking it leaves the stored value alone.
        if (index < int(choices_.size()))
            choose(Value(choices_[index].value));
    });
}

void ListBox::setChoices(Choices choices) {
    choices_ = std::move(choices);
    clear();
    for (const Choice& choice : choices_)
        addItem(choice.label);
    // `clear` has also dropped the entry for an unlisted value and the selection; this brings them
    // back from the bound value.
    display(value());
}

ListBox* ListBox::offerChoicesOnly() {
    choicesOnly_ = true;
    display(value());
    return this;
}

// At most one entry beyond the choices exists, at index `listed`. With three choices and an
// unlisted "LPG", that text is added at index 3 and selected. With `choicesOnly_` nothing is
// added: the index becomes -1 and "LPG" appears as the placeholder. A blank value that matches no
// choice also gives -1, but with an empty placeholder.
void ListBox::display(const Value& value) {
    const int listed = int(choices_.size());
    const int index = indexOf(choices_, value);
    const bool unlisted = index < 0 && !value.isBlank();
    const bool offered = unlisted && !choicesOnly_;
    // An extra entry left from an earlier value goes first, unless it already shows the text
    // wanted now.
    if (count() > listed && (!offered || itemText(listed) != value.toString()))
        removeItem(listed);
    if (offered && count() == listed)
        addItem(value.toString());
    setPlaceholderText(unlisted && choicesOnly_ ? value.toString() : QString());
    const int wanted = offered ? listed : unlisted ? -1 : index;
    // While the list is open, the selection is not touched, so a refresh cannot move the mark
    // under the user.
    if (wanted != currentIndex() && !view()->isVisible())
        setCurrentIndex(wanted);
}

void ListBox::wheelEvent(QWheelEvent* event) {
    event->ignore(); // Scrolling past a list must not change a jurisdiction or a fuel.
}

CheckBox::CheckBox(WorkForm& form, Binding binding, const QString& caption) : BoundWidget(form, std::move(binding)) {
    setText(caption);
    connect(this, &QCheckBox::clicked, this, [this](bool ticked) { choose(ticked); });
}

void CheckBox::display(const Value& value) {
    setChecked(value.flag());
}

OptionGroup::OptionGroup(WorkForm& form, Binding binding, Choices choices, Qt::Orientation orientation)
    : BoundWidget(form, std::move(binding)), choices_(std::move(choices)) {
    auto* layout =
        new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    layout->setContentsMargins({});
    for (const Choice& choice : choices_) {
        auto* button = new QRadioButton(choice.label);
        // The count before adding serves as the button's id, so ids run 0, 1, 2 as the choices do.
        // The stretch has to come after the loop to keep them equal.
        buttons_.addButton(button, layout->count());
        layout->addWidget(button);
    }
    if (orientation == Qt::Horizontal)
        layout->addStretch();
    connect(&buttons_, &QButtonGroup::idClicked, this, [this](int index) { choose(choices_[index].value); });
}

void OptionGroup::display(const Value& value) {
    const int chosen = indexOf(choices_, value);
    buttons_.setExclusive(false); // Else the last ticked button could not be unticked.
    // A value without a matching choice gives -1, which no button has as its id, so all of them
    // end up unticked.
    for (QAbstractButton* button : buttons_.buttons())
        button->setChecked(buttons_.id(button) == chosen);
    buttons_.setExclusive(true);
}

} // namespace ordavo
