/*
 * Edits the interest date and completion date of the current audit, proposing an interest date
 * where there is none.
 */
#include "ordavo/ifta/forms/assessment/interest_date_form.h"

#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/controls/field_group.h"

namespace ordavo::ifta {
namespace {

constexpr int daysToPay = 60;

} // namespace

InterestDateForm::InterestDateForm(const Opening& opening) : WorkForm(opening, "Ordavo") {
    // A date already stored is kept; just a missing or invalid one is replaced by the proposal.
    if (!audit_.current().date("interest_todate").isValid())
        proposeDate();
    auto* fields = new FieldGroup(*this, audit_);
    fields->box("Interest To This Date", "interest_todate");
    fields->box("Date audit completed", "printdate")->onLeave([this] { audit_.commit(); });
    auto* reset = new Button(*this, "&Reset to Today + 60", [this] {
        // Unlike the proposal at opening, this overwrites a valid date and commits it at once.
        proposeDate();
        audit_.commit();
    });
    arrange(this, {fields, stretch, row({okButton(*this), stretch, reset})});
}

void InterestDateForm::proposeDate() {
    // Counts calendar days: opened on 1 March, it proposes 30 April.
    audit_.set("interest_todate", desktop().today().addDays(daysToPay));
}

} // namespace ordavo::ifta
