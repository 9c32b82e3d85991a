/*
 * Shows reported and audited amounts added up by different sets of keys, with one button for each
 * set. A button leads to `choose`, which reads the source lines if they are not yet there, rolls
 * them up into `shown_` and builds a fresh grid with that view's columns. The lines are kept as
 * long as the form, so switching views does not read them again, and later changes in the store do
 * not appear.
 */
#include "ordavo/survey/forms/rollup_form.h"

#include "ordavo/survey/forms/survey_form.h"
#include "ordavo/ui/grid/grid.h"

namespace ordavo::survey {
namespace {

using enum RollupKey;

QString headingOf(RollupKey key, const RollupView& view) {
    const bool byPeriod = view.has(ReturnPeriod);
    switch (key) {
    case Fuel: return "Fuel Type";
    case SamplePeriod: return byPeriod ? "Sample #" : "SP";
    case Unit: return byPeriod ? "Unit #" : "Unit No.";
    case TripDate: return "Trip Date";
    case TripNumber: return "Trip No.";
    case Jurisdiction: return "Jur";
    case ReturnPeriod: break;
    }
    return "Data Month";
}

// The detail view gets the trip number after its own keys. A view with trip, jurisdiction and
// return period has its list replaced by a fixed order, with the period last.
std::vector<RollupKey> shownKeys(const RollupView& view) {
    std::vector<RollupKey> keys = view.keys;
    if (view.isDetails())
        keys.push_back(TripNumber);
    // A trip lies in one return period, so its jurisdictions are the more telling column.
    if (view.has(TripNumber) && view.has(Jurisdiction) && view.has(ReturnPeriod))
        keys = {Fuel, TripNumber, Jurisdiction, ReturnPeriod};
    return keys;
}

// Qt takes a single "&" in a caption as the mark of an access key. Doubled, it is shown as a plain
// character.
QString withoutAccessKey(QString text) {
    return text.replace("&", "&&");
}

} // namespace

RollupForm::RollupForm(const Opening& opening, RollupSubject subject)
    : WorkForm(opening, subject.caption), subject_(subject), buttons_(new QButtonGroup(this)),
      gridPlace_(new QVBoxLayout) {
    // The first view must be the details: it is left out of the groups and gets its button in the
    // bottom row.
    const RollupView& details = rollupViews().front();
    QBoxLayout* groups = row({});
    QGroupBox* group = nullptr;
    for (const RollupView& view : rollupViews().subspan(1)) {
        // A new box starts whenever the label differs from the last one, so views of one group
        // must stand next to each other, or the same title would appear twice. The escaped label
        // is compared because that is what the box holds.
        if (const QString label = withoutAccessKey(view.group); !group || group->title() != label) {
            group = new QGroupBox(label);
            arrange(group, {});
            groups->addWidget(group, 1, Qt::AlignBottom);
        }
        group->layout()->addWidget(viewButton(view));
    }
    arrange(this, {{gridPlace_, 1},
                   groups,
                   row({viewButton(details), stretch, countBox(*this, "Count", shown_), stretch, closeButton(*this)})});
    choose(details);
}

QAbstractButton* RollupForm::viewButton(const RollupView& view) {
    // The view is captured by reference, so the list behind `rollupViews` must last as long as the
    // button.
    auto* button = new Button(*this, withoutAccessKey(view.button), [this, &view] { choose(view); });
    button->setObjectName(QString("view%1").arg(view.number));
    button->setCheckable(true);
    button->setChecked(view.isDetails());
    buttons_->addButton(button);
    return button;
}

void RollupForm::choose(const RollupView& view) {
    const RollupSubject::Source source = view.splitsTrips() ? subject_.parts : subject_.wholes;
    // The source function itself is the key. Purchases use one function for both wholes and parts,
    // so their lines are read just once.
    if (!lines_.contains(source))
        lines_[source] = source(store(), context());
    // The old grid goes before the rows change, as its columns belong to the former view. The
    // pointer is cleared in the same step, so a failure further on leaves no dangling grid to be
    // deleted twice.
    delete std::exchange(grid_, nullptr);
    shown_.setRows(rollUp(lines_[source], view));
    shown_.top();
    grid_ = (new Grid(*this, shown_, columnsOf(view)))->preferRows(15);
    grid_->setMinimumWidth(800);
    gridPlace_->addWidget(grid_);
}

Columns RollupForm::columnsOf(const RollupView& view) const {
    Columns columns;
    for (const RollupKey key : shownKeys(view))
        columns.push_back({headingOf(key, view), std::string(rollupField(key))});
    columns.push_back({subject_.reportedHeading, "mrep", milesMask});
    columns.push_back({subject_.auditedHeading, "maud", milesMask});
    // Audited minus reported: 1,050 audited against 1,000 reported gives 50, and a negative figure
    // means that less was audited than reported.
    columns.push_back(differenceColumn("Difference", "maud", "mrep", milesMask));
    return columns;
}

} // namespace ordavo::survey
