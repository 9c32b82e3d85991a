/*
 * Edits the single set of interest and penalty rules, with an example beside each rate or amount.
 */
#include "ordavo/ifta/forms/assessment/state_information_form.h"

#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/controls/field_group.h"

namespace ordavo::ifta {

StateInformationForm::StateInformationForm(const Opening& opening) : WorkForm(opening, "State Information") {
    // The boxes are bound to the cursor's current record, so an empty table gets its first record
    // here, before they are built.
    if (!rules_.hasCurrent())
        rules_.append();
    auto* fields = new FieldGroup(*this, rules_);
    fields->box("State name", "statename");
    // Builds one line: a masked box bound to the field, followed by its example. The examples are
    // captions and are not stored as defaults.
    const auto rule = [&](const QString& label, FieldName field, const QString& mask, const QString& example) {
        auto* box = new TextBox(*this, bindField(rules_, field), mask);
        // Each box gets the width of the same sample text, whatever its mask, so that the examples
        // line up.
        box->setFixedWidth(fontMetrics().horizontalAdvance("000,000,000.00"));
        fields->add(label, {box, caption(example)});
    };
    rule("Ifta interest rate %", "iftainterestrate", "-9999.999", "Example 12.00");
    rule("Ifta minimum penalty", "iftaminpenalty", "-999.99", "Example $ 50.00");
    rule("Ifta penalty rate %", "iftapenaltyrate", "-9999.999", "Example 10.00");
    rule("Irp interest rate %", "irpinterestrate", "-9999.999", "Example 6.00");
    rule("Irp minimum penalty", "irpminpenalty", "-999.99", "Example $ 25.00");
    rule("Irp penalty rate %", "irppenaltyrate", "9999.999", "Example 10.00");
    arrange(this, {caption("This information is used if it is filled in."), fields, stretch,
                   row({stretch, okButton(*this)})});
}

} // namespace ordavo::ifta
