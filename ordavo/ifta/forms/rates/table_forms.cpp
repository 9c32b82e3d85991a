/*
 * Shows the tax rates in two tables, each a grid over a cursor. In the first, the jurisdiction is
 * a member of the form, while the range of quarters lives in the context; the selection fields are
 * bound to the same variables that the cursor's query reads. The dates must therefore be made
 * valid before the cursor is opened. The second table has no selection and shows all its rows.
 */
#include "ordavo/ifta/forms/rates/table_forms.h"

#include "ordavo/core/dates.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/controls/choice_boxes.h"
#include "ordavo/ui/controls/field_group.h"
#include "ordavo/ui/grid/grid.h"

#include <set>

namespace ordavo::ifta {

RateTableForm::RateTableForm(const Opening& opening) : StoringForm(opening, "IFTA Tax Table") {
    setMovable(true);
    // Loops over pointers so that the context itself is changed. A valid date already there is
    // kept, so a range chosen earlier still holds when the form opens; only a missing end becomes
    // today.
    for (QDate* end : {&context().gbegdt, &context().genddt}) {
        if (!end->isValid())
            *end = desktop().today();
    }
    // Reads the jurisdiction and both dates each time it is called, so the query follows the
    // fields and any other change to the context.
    Cursor& rates = openCursor("v_iftataxes", [this] {
        return Query("iftataxes")
            .where("stcd", gstcd_)
            .whereBetween("qtrenddt", context().gbegdt, context().genddt)
            .orderBy("qtrenddt, fueltyp");
    });
    Columns columns{{"Jurisdiction", "stcd"},
                    {"End Date", "qtrenddt"},
                    {"Fuel Type", "fueltyp"},
                    {"Tax Amt", "taxamt"},
                    {"Surtax Amt", "surtaxamt"}};
    for (Column& column : columns)
        column.editable = true;
    arrange(this, {caption("IFTA TAX TABLE - $US / US gals ..."),
                   selection(),
                   {(new Grid(*this, rates, columns))->preferRows(16), 1},
                   row({stretch, closingButton()})});
}

// Offers what the table holds: the sets remove duplicates and put codes and days in order. The
// scan takes in all jurisdictions, so a quarter end can be on offer although the chosen one has no
// rates for it.
QWidget* RateTableForm::selection() {
    std::set<QString> codes;
    std::set<QDate> days;
    store().forEach(Query("iftataxes").only({"stcd", "qtrenddt"}), [&](const Record& rate) {
        codes.insert(rate.text("stcd"));
        days.insert(rate.date("qtrenddt"));
    });
    Choices quarterEnds;
    for (const QDate day : days) {
        if (day.isValid() && day.month() == endofmonth(day).month())
            quarterEnds.push_back({day, dateText(day)});
    }
    auto* fields = new FieldGroup(*this);
    fields->list("Jurisdiction", bindVariable(field::text("gstcd", 2), gstcd_),
                 choicesOf(QStringList(codes.begin(), codes.end())));
    fields->nextColumn();
    // The range is bound to the context, not to members of the form, so a pick outlives the form.
    fields->list("From", bindVariable(field::date("gbegdt"), context().gbegdt), quarterEnds)->offerChoicesOnly();
    fields->nextColumn();
    fields->list("To", bindVariable(field::date("genddt"), context().genddt), quarterEnds)->offerChoicesOnly();
    return fields;
}

// The order is by quarter first, so the jurisdictions of one quarter stand together.
OlderRateTableForm::OlderRateTableForm(const Opening& opening) : WorkForm(opening, "Ordavo  -   IFTA Tax Table") {
    setMovable(true);
    auto* list = new Grid(*this, openCursor("jurisdic", Query("jurisdic").orderBy("quarter, stcode")),
                          {{"Jurisdiction", "stcode"},
                           {"Quarter Ending Date", "quarter"},
                           {"Diesel", "diesel_gal"},
                           {"Diesel Surtax", "surtax", "9.99999"},
                           {"Gas", "gas_gal"},
                           {"Gas Surtax", "gas_gal_surtax"},
                           {"Gasohol", "gasohol"},
                           {"Gasohol Surtax", "gasohol_surtax"},
                           {"Propane", "propane"},
                           {"Propane Surtax", "propane_surtax"},
                           {"Natural gas (Gals)", "ng_gal"},
                           {"Nat. Gas Surtax (Gals)", "ng_gal_surtax"},
                           {"Nat. Gas (Therms)", "ng_therms"},
                           {"Nat. Gas Surtax (Therms", "ng_therms_surtax"},
                           {"Intrate", "intrate"},
                           {"Ifta", "ifta"}});
    arrange(this, {caption("IFTA TAX TABLE - $US / US gals"), {list, 1}, row({stretch, closeButton(*this)})});
}

} // namespace ordavo::ifta
