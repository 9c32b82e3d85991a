/*
 * Lets the auditor edit trip error factors, tick the years they apply to, and run the steps that
 * rebuild, combine, transfer or reset them. Edits in the grid are stored at once, and the steps
 * work on the store, which is why they commit pending input first. A row appended by moving past
 * the end is remembered by its key until something is typed in it, and is dropped on leaving it or
 * before a button's step runs.
 */
#include "ordavo/irp/forms/factor_page.h"

#include "ordavo/ifta/error_factors.h"
#include "ordavo/irp/factor_transfer.h"
#include "ordavo/irp/forms/common.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"

namespace ordavo::irp {
namespace {

constexpr auto nothingMarked = "No Error Factors found to post!";

// Carries the tick in "Apply?" over to the flags of the years; applyIfAnyYear() goes the other
// way.
void applyToAllYears(Record& factor) {
    ifta::setFlags(factor, ifta::yearFlags(), factor.flag("postthis"));
}

// One ticked year is enough to keep "Apply?" ticked, and clearing the last one clears it.
void applyIfAnyYear(Record& factor) {
    const auto isSet = [&](const std::string& flag) { return factor.flag(flag); };
    factor.set("postthis", std::ranges::any_of(ifta::yearFlags(), isSet));
}

// Several years of one fleet give the same text, which the list should offer once.
QStringList fleetsOf(const Records& years) {
    QStringList fleets;
    for (const Record& year : years)
        fleets << ifta::accountAndFleet(year);
    fleets.removeDuplicates();
    return fleets;
}

} // namespace

FactorPage::FactorPage(WorkForm& form, Cursor& years)
    : QWidget(&form), form_(form), years_(years), factors_(form.openView("v_trip_error_fact")) {
    auto* grid = new Grid(form, factors_, factorColumns());
    grid->onPastLastRow([this] { appendFactor(); })->onMove([this] { dropEmptyRow(); });
    arrange(this, {{grid, 1},
                   row({caption("Only items checked will transfer to audited factor."), stretch,
                        caption("You must select Accnt-Fleet for  SP 1000 ...")}),
                   buttons()});
    layout()->setContentsMargins({});
}

Columns FactorPage::factorColumns() {
    // Makes the handler for an edited cell. The key is forgotten first, since a row with input
    // must no longer be dropped. `follow` adjusts the dependent flags before the commit, so that
    // they are stored together with the edit.
    const auto storing = [this](void (*follow)(Record&) = nullptr) {
        return [this, follow] {
            emptyRowKey_.clear();
            if (follow)
                factors_.edit(follow);
            factors_.commit();
        };
    };
    Columns columns{
        {"SP", "sampleperiod", "-9999"},
        {"Jur", "jjurisdict", "!!"},
        {"Rep. Miles", "jmilesrep"},
        {"Expl. Gaps", "jexgaps"},
        {"Aud. Miles", "jmilesaud"},
        factorColumn(),
        {.heading = "Apply?",
         .field = "postthis",
         .edited = storing(applyToAllYears),
         .headingClicked = [this] { markOrUnmarkAll(); },
         .tip = "Click on Apply? Header to change all values"},
        {.heading = "Yr. 1", .field = "year1", .edited = storing(applyIfAnyYear)},
        {.heading = "Yr. 2", .field = "year2", .edited = storing(applyIfAnyYear)},
        {.heading = "Yr. 3", .field = "year3", .edited = storing(applyIfAnyYear)},
        {.heading = "Accnt-Fleet", .field = "irpaccntfleet", .choices = fleetsOf(years_.rows()), .width = 16}};
    for (Column& column : columns) {
        column.editable = true;
        // Columns without a handler of their own still need one, or their edits would neither be
        // stored nor protect a new row from dropEmptyRow().
        if (!column.edited)
            column.edited = storing();
    }
    return columns;
}

QLayout* FactorPage::buttons() {
    const auto button = [this](const QString& text, const QString& tip, void (FactorPage::*action)()) {
        // The untouched row is dropped ahead of the action, so that its commitAll() can't store it
        // and no step counts it as a factor.
        const Action work = [this, action] {
            dropEmptyRow();
            (this->*action)();
        };
        return (new Button(form_, text, work))->tip(tip);
    };
    const QString processTip = "Process error factor to registration and supplements";
    return row({button("&Refresh from Trip Surveys", "Reprocess data from trip surveys...", &FactorPage::rebuild),
                button("&Update Combined Sample Periods", processTip, &FactorPage::combine),
                button("&Transfer Error Factor to Audited Factor", processTip, &FactorPage::transfer),
                button("Reset error factors to zero...",
                       "Does not delete above, sets adj. to zero. View Audit Adjustments.", &FactorPage::reset)});
}

void FactorPage::appendFactor() {
    // One empty row at a time: moving past the end again adds nothing while the last one is
    // unused.
    if (factors_.isAppending() || !emptyRowKey_.isEmpty())
        return;
    factors_.append();
    // Noted after append(), so a dropEmptyRow() run during the append would find no key and leave
    // the new row alone.
    emptyRowKey_ = factors_.current().keyid();
}

void FactorPage::dropEmptyRow() {
    // The key is cleared before the row is removed, so a further call during the removal returns
    // at once.
    const QString key = std::exchange(emptyRowKey_, {});
    if (key.isEmpty())
        return;
    if (factors_.isAppending())
        factors_.revert();
    else // Moving off it has stored it.
        form_.store().remove(Query("trip_error_fact").where("keyid", key));
}

// The first click marks every factor and the next unmarks them. What counts is the last click, not
// the present ticks: if they were all set by hand, the first click sets them again. The year flags
// follow in the same update.
void FactorPage::markOrUnmarkAll() {
    dropEmptyRow();
    factors_.updateAll([this](Records& factors) {
        for (Record& factor : factors) {
            factor.set("postthis", !allMarked_);
            applyToAllYears(factor);
        }
    });
    allMarked_ = !allMarked_;
    factors_.top();
}

void FactorPage::rebuild() {
    const bool rebuilt = form_.runAction([this] {
        form_.commitAll();
        ifta::update_error_irp(form_.store(), form_.context());
    });
    if (rebuilt)
        factors_.top();
}

// The marks are checked in the cursor's rows, before anything is committed or processed.
void FactorPage::combine() {
    if (!ifta::anyMarked(factors_.rows()))
        return refuse(nothingMarked);
    form_.runAction([this] {
        form_.commitAll();
        ifta::create_wted_sp_trips_irp(form_.store(), form_.context());
    });
}

// transferFactors() gets the store and not the cursor, so ticks still in the buffer must be
// committed first. Having no years ends without a message. On success the cursor goes to the last
// year.
void FactorPage::transfer() {
    form_.commitAll();
    switch (transferFactors(form_.store(), form_.context())) {
    case Transfer::NothingMarked: return refuse(nothingMarked);
    case Transfer::NoAuditPeriod: return refuse("Beginning or Ending Date Missing");
    case Transfer::NoYears: return;
    case Transfer::Done: break;
    }
    years_.bottom();
    form_.notice("The factors are on the page Compute Audited Miles.");
}

void FactorPage::reset() {
    const bool finished = form_.runAction([this] {
        form_.statusLine()("Please Wait... Continuing Processing...");
        form_.commitAll();
        resetFactors(form_.store(), form_.context());
    });
    // "Finished" is reported just when the action went through.
    if (finished)
        form_.inform("Finished", noteTitle);
}

void FactorPage::refuse(const QString& reason) {
    form_.inform(reason, "Error...", Message::Icon::Stop);
}

} // namespace ordavo::irp
