#include "ordavo/reports/forms/irp_prompts.h"

#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/controls/field_group.h"

#include <QLabel>

namespace ordavo::reports {
namespace {

constexpr int titleLength = 60;

TextBox* addWithExample(WorkForm& form, FieldGroup& group, const QString& label, Binding binding,
                        const QString& example, const QString& mask = {}) {
    auto* box = new TextBox(form, std::move(binding), mask);
    group.add(label, {box, new QLabel(example)});
    return box;
}

/// OK, which closes the form once its entries are taken and `complete` finds nothing missing.
QLayout* okRow(WorkForm& form, std::function<bool()> complete = {}) {
    return row({stretch, new Button(form, "&OK", [&form, complete = std::move(complete)] {
                    if (form.takeStorableEntries() && (!complete || complete()))
                        form.accept();
                })});
}

} // namespace

BasePeriodForm::BasePeriodForm(const Opening& opening) : WorkForm(opening, "Period - Print Range") {
    removeCloseBox();
    auto* period = new FieldGroup(*this, "Select Base Periods to Run");
    addWithExample(*this, *period, "Begin", bindVariable(field::date("gperiodbeg"), context().gperiodbeg),
                   "Ex.   01/01/04");
    TextBox* end = addWithExample(*this, *period, "End", bindVariable(field::date("gperiodend"), context().gperiodend),
                                  "Ex.   12/31/04");
    period->box("Report Title", bindVariable(field::text("greporttitle", titleLength), context().greporttitle));
    // Begun without its end, a period holds no registration year, yet the papers would print it as one never ended.
    // Neither date given is no period, which the papers say was not given.
    const auto endsIfBegun = [this, end] {
        if (context().gperiodbeg.isNull() || !context().gperiodend.isNull())
            return true;
        desktop().beep();
        warn("Type the last day of the base period in End.");
        end->setFocus();
        return false;
    };
    arrange(this, {period, caption("Can be one year or up to three years."), okRow(*this, endsIfBegun)});
}

PenaltyRateForm::PenaltyRateForm(const Opening& opening) : WorkForm(opening, "Set Penalty Rate") {
    auto* rate = new FieldGroup(*this);
    addWithExample(*this, *rate, "Penalty Rate",
                   bindVariable(field::number("girppenaltyrate", 2, 2), context().girppenaltyrate), "Example:  10.0",
                   "99.99");
    arrange(this, {rate,
                   caption("To set the penalty rate and not have to change it.  Use Menu Option View and State "
                           "Information."),
                   okRow(*this)});
}

} // namespace ordavo::reports
