/*
 * Gives the survey windows their common frame: a cursor of rows, a record bar that stores them,
 * and helpers that build shared fields and buttons. Buttons made here are off during an edit, and
 * store the current row before they run their action. Choices for periods, jurisdictions, fuel
 * types and categories are read once, when the field is made, while names, counts and differences
 * are worked out from the rows as they stand.
 */
#include "ordavo/survey/forms/survey_form.h"

#include "ordavo/core/dates.h"
#include "ordavo/core/error.h"
#include "ordavo/store/views.h"

#include <QAbstractItemView>
#include <QStylePainter>

#include <set>

namespace ordavo::survey {
namespace {

/// Lists codes with their names, but shows only the code when it is closed.
class CodeList : public ListBox {
public:
    CodeList(WorkForm& form, Binding binding, Choices choices) : ListBox(form, std::move(binding), std::move(choices)) {
        setFixedWidth(fontMetrics().horizontalAdvance("WWWWW"));
        // The closed box has room for a code only, so the open list is widened separately.
        // Otherwise the names would be cut off at the width of the box.
        view()->setMinimumWidth(view()->sizeHintForColumn(0) + width());
    }

protected:
    // Draws the box in Qt's usual two steps, but with the text cut at the first space, so "OH
    // Ohio" appears as "OH". Only the local option is changed, and the list keeps its full text. A
    // code that held a space itself would be shown cut.
    void paintEvent(QPaintEvent*) override {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        option.currentText = option.currentText.section(u' ', 0, 0);
        QStylePainter painter(this);
        painter.setPen(palette().text().color());
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

} // namespace

QLayout* countBox(WorkForm& form, const QString& label, const Cursor& cursor) {
    // The cursor is held by reference and asked for its count whenever the box is filled, so it
    // must outlive the box.
    const Binding count = bindShown(field::number("count"), [&cursor] { return cursor.count(); });
    return row({caption(label), new TextBox(form, count, "999,999")});
}

Column differenceColumn(const QString& heading, FieldName minuend, FieldName subtrahend, const QString& mask) {
    // Captures by value, because the function is called for rows long after this call has
    // returned.
    return {heading, "difference", mask,
            [=](const Record& row) { return row.number(minuend) - row.number(subtrahend); }};
}

SurveyForm::SurveyForm(const Opening& opening, const QString& caption, const QString& alias,
                       std::function<Query()> rows)
    : WorkForm(opening, caption), rows_(openCursor(alias, std::move(rows))), bar_(new RecordBar(*this, rows_)) {}

// The query is built anew at each call, from the context as it is then. One built here once would
// stay with the values of the opening. The name is copied, since the function outlives the
// parameter.
SurveyForm::SurveyForm(const Opening& opening, const QString& caption, const QString& viewName)
    : SurveyForm(opening, caption, viewName, [name = viewName.toStdString(), &workspace = opening.workspace] {
          return view(name, workspace.context());
      }) {}

bool SurveyForm::start() {
    bar_->cmdAdd->setFocus();
    return true;
}

bool SurveyForm::mayClose() {
    return isEditing() || (writebuffer() && bar_->updaterows());
}

// Throws when the view has no row, so callers can use the record without testing it.
Record SurveyForm::taxpayer() const {
    if (const std::optional<Record> audit = store().first(view("v_taxpayer", context())))
        return *audit;
    throw Error("No audit has been chosen.");
}

// Leaves a record alone while it is still being edited.
void SurveyForm::commitIfBrowsing() {
    if (!isEditing())
        bar_->updaterows();
}

void SurveyForm::showListPage(QWidget* list) {
    bar_->disableaed(true, RecordBar::noNew | RecordBar::noEdit);
    list->setFocus();
}

bool SurveyForm::confirmUndo() {
    return confirm("Do you want to undo?", pleaseNote);
}

bool SurveyForm::confirmDeletion() {
    return confirm("Do you want to delete this record?", pleaseNote);
}

bool SurveyForm::confirmDeletionFirmly() {
    constexpr int noButton = 1;
    const bool confirmed = ask({"Are you sure you want to delete this record ?", pleaseNote, Message::Icon::Question,
                                Message::Buttons::YesNo, noButton}) == Answer::Yes;
    // Any answer but Yes counts as a refusal, and then the notice appears.
    if (!confirmed)
        notice("Process Canceled");
    return confirmed;
}

// If the row cannot be stored, the action does not run, so it never starts from a row whose
// changes are still pending.
Button* SurveyForm::browsingButton(const QString& caption, const Action& action) {
    auto* button = new Button(*this, caption, [this, action] {
        if (bar_->updaterows())
            action();
    });
    return button->enabledWhen([this] { return !isEditing(); });
}

// States the whole condition again, so that the button is off both during an edit and when there
// is no row to act on.
Button* SurveyForm::rowButton(const QString& caption, const Action& action) {
    return browsingButton(caption, action)->enabledWhen([this] { return !isEditing() && rows_.hasCurrent(); });
}

// What expands is the rest of the window, which gains the room of the hidden details. The button
// therefore reads "Reduce <" while they are hidden, and the bar is disabled for the same time.
Button* SurveyForm::expandButton(QWidget* details) {
    Button* button = browsingButton("Expand >", [this, details] {
        details->setVisible(details->isHidden());
        bar_->disableaed(details->isHidden());
    });
    // The caption is read from the widget's state, so it stays right when the row could not be
    // stored and nothing was toggled.
    connect(button, &Button::clicked, details, [=] { button->setText(details->isHidden() ? "Reduce <" : "Expand >"); });
    return button;
}

SurveyForm::ReturnPeriodFields SurveyForm::addReturnPeriod(FieldGroup& group, FieldName field) {
    // The set drops repeats and sorts by date: three fuel types over four quarters give twelve
    // rows but four choices.
    std::set<QDate> periods; // Each fuel type has its own return.
    store().forEach(view("v_if_qtr", context()).only({"retperiod"}),
                    [&](const Record& quarter) { periods.insert(quarter.date("retperiod")); });
    Choices quarters;
    for (const QDate period : periods)
        quarters.push_back({period, dateText(period)});

    Binding picked = bindField(rows_, field);
    // The picker is bound to the same field as the box, so a choice lands where typing would. The
    // other name tells the two editors apart.
    picked.field.name = "quarter";
    const ReturnPeriodFields fields{new TextBox(*this, bindField(rows_, field)), new ListBox(*this, picked, quarters)};
    fields.picker->tip("The audit's reported quarters");
    setTabStop(fields.picker, false);
    group.add("Return Period", {fields.box, fields.picker});
    return fields;
}

ListBox* SurveyForm::addJurisdiction(FieldGroup& group, FieldName codeField) {
    const Records states = store().load(view("v_states", context()));
    // The states are copied into the function, which lives on with the name box. A code that is
    // not among them gives an empty name, not an error.
    const auto name = [this, states, codeField] {
        const auto state =
            std::ranges::find(states, current().code(codeField), [](auto& row) { return row.code("stcode"); });
        return state == states.end() ? QString() : state->text("stname");
    };
    auto* list = new CodeList(*this, bindField(rows_, codeField), choicesOf(states, "stcode", "stname"));
    auto* nameBox = new TextBox(*this, bindShown(field::text("stname", 20), name));
    nameBox->setMinimumWidth(nameBox->sizeHint().width());
    group.add("Jurisdiction", {list, nameBox});
    return list;
}

ListBox* SurveyForm::addFuelType(FieldGroup& group) {
    return group.list("Fuel Type", "fueltype", choicesOf(store().load(view("v_fueltype", context())), "fueltype"));
}

Choices SurveyForm::categories(std::string_view table) const {
    Choices choices = choicesOf(store().load(Query(table)), "type");
    choices.insert(choices.begin(), {"", ""}); // So that a category can be taken back.
    return choices;
}

void SurveyForm::limitSamplePeriod() {
    constexpr Decimal highest = 99;
    // 150 becomes 99, while 42 stays. There is no lower limit here.
    rows_.set("sampleperiod", std::min(current().number("sampleperiod"), highest));
}

Binding SurveyForm::difference(FieldName minuend, FieldName subtrahend, int decimals) {
    // Read from the current row each time, so it follows the record bar, and it is shown without
    // being stored.
    return bindShown(field::number("difference", decimals),
                     [=, this] { return current().number(minuend) - current().number(subtrahend); });
}

void SurveyForm::setTabStop(Editor* field, bool stops) {
    // With ClickFocus the Tab key passes the field by, but the mouse still reaches it.
    field->widget()->setFocusPolicy(stops ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace ordavo::survey
