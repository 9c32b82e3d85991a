/*
 * Reads fuel types and jurisdictions through views filled in from the form's context, for use in
 * lists and in finding names.
 */
#include "ordavo/ifta/forms/choices.h"

#include "ordavo/core/text.h"
#include "ordavo/store/views.h"

namespace ordavo::ifta {

Choices fuelChoices(WorkForm& form) {
    return choicesOf(form.store().load(view("v_fueltype", form.context())), "fueltype");
}

Jurisdictions::Jurisdictions(WorkForm& form) : states_(form.store().load(view("v_states", form.context()))) {}

QString Jurisdictions::nameOf(const QString& code) const {
    // The first match wins, should a code be listed twice.
    for (const Record& state : states_) {
        if (sameText(state.text("stcode"), code))
            return state.text("stname");
    }
    return {};
}

} // namespace ordavo::ifta
