/*
 * Edits a trip's jurisdiction rows, either in a list or one at a time on a detail page, and keeps
 * the sums stored on the trip in step with them. The form works on two cursors: rows_ holds the
 * jurisdiction rows, and trips_ is borrowed, so a change to the trip goes into the cursor that its
 * owner uses. Changes to rows end in followRows or refreshTotals, which write sums to the current
 * trip and then commit. Moving to another trip and closing the form both refresh the totals first.
 */
#include "ordavo/survey/forms/trips/trip_miles_form.h"

#include "ordavo/survey/trip_miles.h"
#include "ordavo/survey/trips.h"
#include "ordavo/ui/grid/grid.h"

namespace ordavo::survey {
namespace {

/// Miles are copied from a trip sheet a column at a time, so Tab goes down as Enter does.
class ColumnwiseGrid : public Grid {
public:
    using Grid::Grid;

protected:
    // Qt reports Tab as EditNextItem, which would open the cell to the right. Passing on
    // SubmitModelCache instead, the hint that Enter gives, lets Grid treat both keys alike. Other
    // hints, such as the one for Shift+Tab, go through unchanged.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        Grid::closeEditor(editor,
                          hint == QAbstractItemDelegate::EditNextItem ? QAbstractItemDelegate::SubmitModelCache : hint);
    }
};

} // namespace

TripMilesForm::TripMilesForm(const Opening& opening)
    : SurveyForm(opening, "Ordavo - Trip Survey - Jurisdiction Information", "v_if_missm") {
    removeCloseBox();
    auto* pages = new Pages(*this);
    pages->addPage("List of Trips", {listCommands(), {rowList(), 1}, totals()}, [this] { showListPage(list_); });
    auto* description = new MemoBox(*this, bindField(trips_, "tripdesc"));
    description->Editor::readOnly();
    pages->addPage("Trip Detail",
                   {row({{rowFields(), 1}, tripFields()}),
                    {row({{titled("  Trip Description  ", {description}), 1}, tripTotals()}), 1}},
                   [this] {
                       showDetailsPage();
                       bar_->cmdAdd->setFocus();
                   });
    arrange(this, {{pages, 1}, bar_});
    arrangeSteps();
}

bool TripMilesForm::start() {
    context().ggomiles = false;
    showListPage(list_);
    return true;
}

// The trip's sums are brought up to date and committed before the form goes away, and the outcome
// of that action decides whether it may close.
bool TripMilesForm::mayClose() {
    return runAction([this] { refreshTotals(); });
}

QWidget* TripMilesForm::rowList() {
    // Makes a column whose miles can be typed in the list. Each accepted figure is stored at once:
    // updatemiles works on the row, and followRows then gives the trip its new sum. One
    // transaction holds both, so that a row is not stored without the sum that belongs to it.
    const auto typedMiles = [this](const QString& heading, const char* field) {
        const auto accepted = [this] {
            store().transaction([this] {
                rows_.edit(updatemiles);
                followRows();
            });
        };
        return Column{.heading = heading,
                      .field = field,
                      .mask = milesMask,
                      .editable = true,
                      .edited = accepted,
                      .goesDown = true};
    };
    auto* list = new ColumnwiseGrid(*this, rows_,
                                    {{"Unit no", "junitno"},
                                     {"Trip no", "jtripno"},
                                     {"Trip date", "jtripdate"},
                                     {"Jurs", "jjurisdict"},
                                     typedMiles("Miles rep", "jmilesrep"),
                                     typedMiles("Miles aud", "jmilesaud"),
                                     {"Missing Miles", "jmissmiles", milesMask},
                                     {"Map Miles", "jmilesmap", milesMask}});
    return list_ = list->editableWhen([] { return true; })->preferRows(9);
}

QLayout* TripMilesForm::listCommands() {
    auto* fields = new FieldGroup(*this, rows_);
    fields->shown("Odometer Elapsed Miles from Trip Survey ",
                  bindVariable(field::number("gelapsedmiles"), context().gelapsedmiles), milesMask);
    // A choice made while browsing has no Save to follow it, so it is committed straight away.
    // During an edit it is left to be stored with the rest of the row.
    fields->list("Adjustment", "cattype", categories("examsb"))->alwaysEnabled()->onChange([this] {
        commitIfBrowsing();
    });
    return row({browsingButton("Pre&v. Trip", [this] { moveTrip(-1); }),
                browsingButton("&Next Trip", [this] { moveTrip(1); }), stretch, fields});
}

// The sums are computed from the loaded rows and not read from the trip. The functions handed to
// bindShown run after this method has returned, which is why they capture total by value.
QLayout* TripMilesForm::totals() {
    auto* group = new FieldGroup(*this, "Totals");
    const auto total = [this](FieldName field) { return sum(rows_.rows(), field); };
    const auto show = [&](const QString& label, const char* name, const std::function<Value()>& value) {
        group->shown(label, bindShown(field::number(name), value), milesMask);
    };
    show("Reported", "totalrep", [=] { return total("jmilesrep"); });
    show("Audited", "totalaud", [=] { return total("jmilesaud"); });
    group->nextColumn();
    // With 900 miles reported and 950 audited this shows 50. It turns negative when more was
    // reported than audited.
    show("Missing", "totalmissing", [=] { return total("jmilesaud") - total("jmilesrep"); });
    show("Map", "totalmap", [=] { return total("jmilesmap"); });

    Button* toAudited = rowButton("Apply Reported Miles to Audited", [this] { copyMiles("jmilesrep", "jmilesaud"); });
    Button* toReported = rowButton("Apply Audited Miles to Reported", [this] { copyMiles("jmilesaud", "jmilesrep"); });
    return row({column({toAudited->tip("Apply Reported Miles to Audited Miles"),
                        toReported->tip("Apply Audited Miles to Reported Miles"),
                        browsingButton("Refresh Totals", [this] { runAction([this] { refreshTotals(); }); })}),
                stretch, group});
}

FieldGroup* TripMilesForm::rowFields() {
    auto* group = new FieldGroup(*this, rows_, "Jurisdiction");
    jurisdiction_ = addJurisdiction(*group, "jjurisdict");
    jurisdiction_->alwaysEnabled()->onChange([this] { commitIfBrowsing(); });
    // Leaving a miles box only updates the row being edited. Unlike typing in the list, it stores
    // nothing, and the trip's sums wait for the save step.
    group->box("Jurisdiction Miles Reported", "jmilesrep", milesMask)->onLeave([this] { rows_.edit(updatemiles); });
    group->box("Jurisdiction Miles Audited", "jmilesaud", milesMask)->onLeave([this] { rows_.edit(updatemiles); });
    group->shown("Mapping Program Miles", "jmilesmap", milesMask);
    group->shown("Unreported Miles", "jmissmiles", milesMask);
    group->box("Explained Gaps ( Odometer )", "jexgaps", milesMask);
    group->checkBox("Trip Permit / OK", "jvalid");
    group->list("Adjustment", "cattype", categories("examsb"));
    return group;
}

FieldGroup* TripMilesForm::tripFields() {
    auto* group = new FieldGroup(*this, trips_, "Trip");
    group->shown("Return Period", "tripqtr");
    group->shown("Trip Date", "tripdate");
    group->shown("Unit No.", "unitno");
    group->shown("Trip No.", "tripno");
    group->shown("Fuel Type", "fueltype");
    return group;
}

FieldGroup* TripMilesForm::tripTotals() {
    auto* group = new FieldGroup(*this, trips_, "  Total  From Previous Screen  ");
    group->shown("Elapsed", "missm", milesMask);
    group->shown("Gap", "totgaps", milesMask);
    group->shown("Total Jurisdiction Miles Audited", "milesaud", milesMask);
    group->shown("Gap Balance Allocated", "exgaps", milesMask);
    group->shown("Gap Balance to be Allocated", "unexgaps", milesMask);
    return group;
}

void TripMilesForm::arrangeSteps() {
    // The new row is tied to the current trip before anything is typed, so that it is stored among
    // that trip's rows.
    bar_->steps.append = [this] {
        rows_.append();
        rows_.edit([this](Record& row) { attachToTrip(row, trips_.current()); });
    };
    bar_->steps.editingStarted = [this] { jurisdiction_->focus(); };
    // The row's explained gap reaches the trip as a change, once, so that a gap typed on the trip stays.
    const auto storedGap = [this] { return rows_.current().original("jexgaps").number(); };
    // This has to be worked out before the save, while the row still knows its stored value. With
    // 40 stored and 65 typed the change is 25; deleting the row with 40 stored gives -40.
    bar_->steps.beforeSave = [=, this] { gapChange_ = rows_.current().number("jexgaps") - storedGap(); };
    bar_->steps.beforeDelete = [=, this] { gapChange_ = -storedGap(); };
    // Saving and deleting share this step, because in both cases the trip's sums are taken from
    // the rows that remain. The commit in followRows also stores the edits made to the trip here.
    bar_->steps.withSave = bar_->steps.withDelete = [this] {
        trips_.edit([this](Record& trip) {
            totalMiles(trip, rows_.rows());
            moveExplainedGap(trip, gapChange_);
        });
        followRows();
    };
    bar_->steps.confirmDelete = [this] { return confirmDeletion(); };
    bar_->cmdPrint->enabledWhen([] { return false; });
}

// A step past either end gives a notice, and the position is then clamped, so the same trip is
// loaded again. With 5 trips and the last one current, at position 4, a step of 1 wants 5 and ends
// at 4.
void TripMilesForm::moveTrip(int step) {
    const int wanted = trips_.position() + step;
    if (wanted < 0 || wanted >= trips_.count())
        notice(wanted < 0 ? "Top of File" : "End of File");
    // The sums of the trip being left are stored before the cursor moves, because refreshTotals
    // works on whichever trip is current.
    store().transaction([this] { refreshTotals(); });
    trips_.moveTo(std::clamp(wanted, 0, trips_.count() - 1));
    chooseTrip(trips_.current(), context());
    rows_.requery();
    rows_.top();
    runAction([this] { refreshTotals(); });
}

// Without rows only the audited miles are set to 0, and the reported miles stay as they are. The
// commit also covers row changes that are still pending, which copyMiles relies on.
void TripMilesForm::refreshTotals() {
    // The reported miles of a trip without rows were typed on the trip itself.
    if (rows_.count() > 0)
        trips_.edit([this](Record& trip) { totalMiles(trip, rows_.rows()); });
    else
        trips_.set("milesaud", 0);
    commitAll();
}

// The sum kept in cummissm is that of the audited miles: rows with 120 and 80 give 200.
void TripMilesForm::followRows() {
    trips_.set("cummissm", sum(rows_.rows(), "jmilesaud"));
    commitAll();
}

// Overwrites the target column in each row of the trip, including figures typed by hand. Both
// columns then agree, so the missing miles become 0: a row with 300 reported and 280 audited ends
// as 300, 300 and 0 when the reported miles are copied.
void TripMilesForm::copyMiles(FieldName from, FieldName to) {
    runAction([&] {
        rows_.updateAll([&](Records& rows) {
            for (Record& row : rows)
                row.set({{to, row[from]}, {"jmissmiles", 0}});
        });
        refreshTotals();
    });
}

} // namespace ordavo::survey
