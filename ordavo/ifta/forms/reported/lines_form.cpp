/*
 * Edits the jurisdiction lines of one return, with a list beside a page of entries and results.
 * The return is fixed by a copy of the context taken at construction; the cursor's view, new lines
 * and the calculations all use that copy. Picking a jurisdiction goes through setJurisdiction(),
 * which lets the rates be looked up along with the code, and leaving certain boxes fills in
 * figures that depend on them. The list can be widened, which hides the page, so editing first
 * brings the page back.
 */
#include "ordavo/ifta/forms/reported/lines_form.h"

#include "ordavo/ifta/forms/masks.h"
#include "ordavo/ifta/forms/reported/returns_bar.h"
#include "ordavo/ifta/forms/texts.h"
#include "ordavo/ifta/reported.h"
#include "ordavo/store/views.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/controls/field_group.h"
#include "ordavo/ui/grid/grid.h"

namespace ordavo::ifta {
namespace {

// Columns are hidden by position, so the first four in the list below are those that stay.
constexpr int columnsOfNarrowList = 4;

} // namespace

// The view is filled in from chosen_, which is declared ahead of lines_ in the class and so is
// ready when the cursor opens. Reversing the two members would break this.
ReportedLinesForm::ReportedLinesForm(const Opening& opening)
    : WorkForm(opening, "ORDAVO - Reported - Summary of Operations"),
      lines_(openCursor("v_if_qtrjr", view("v_if_qtrjr", chosen_))) {
    list_ = new Grid(*this, lines_,
                     {{"Return Period", "retperiod"},
                      {"Jurs", "jurisdict"},
                      {"Taxable Miles", "taxmiles", wholeMask},
                      {"Tax Pd Gals", "paidgals", wholeMask},
                      {"Tax Due/Cred", "txorcred", "9,999,999.99"},
                      {"Paid Amt", "paidamount", "9,999,999.99"},
                      {"Surtax Pd", "surtaxpaid", "9,999,999.99"},
                      {"Diff Due", "tottaxdu", "999,999.99"}});
    // Has no caption yet, since setExpanded() supplies it. The click asks isHidden(), which tells
    // whether the page was hidden on purpose, and turns the state round.
    expand_ = new Button(*this, {}, [this] { setExpanded(!details_->isHidden()); });
    auto* listPage = new Pages(*this);
    listPage->addPage("Return Periods", {list_, row({stretch, expand_})});

    auto* recomputeAll = new Button(*this, "Recompute &all jurisdictions for the quarter", [this] { recompute(); });
    recomputeAll->tip("Recomputes all Jurisdictions and Net Payment to Home Jurisdiction");
    details_ = new Pages(*this);
    details_->addPage("  Operations by Jurisdiction", {entries(), results(), stretch, row({stretch, recomputeAll})});

    arrange(this, {{row({{listPage, 1}, details_}), 1}, makeRecordBar()});
    // Needs the list, the page and the button, so it comes after all three exist. It also settles
    // the narrow layout from which start() takes the fixed size.
    setExpanded(false);
    list_->setFocus();
}

bool ReportedLinesForm::start() {
    setFixedSize(sizeHint());
    return true;
}

QWidget* ReportedLinesForm::entries() {
    auto* fields = new FieldGroup(*this, lines_);
    fields->shown("Return Period", bindShown(field::date("gquarterid"), [this] { return chosen_.gquarterid; }));
    fields->shown("Fuel Type", bindShown(field::text("gfueltype", 20), [this] { return chosen_.gfueltype; }));

    const auto code = [this] { return lines_.current().text("jurisdict"); };
    Binding withRates = bindField(lines_, "jurisdict");
    // Replaces the plain storing of the code, so that a pick brings its rates with it.
    withRates.set = [this](const Value& chosen) { setJurisdiction(chosen.text()); };
    jurisdiction_ = new ListBox(*this, withRates, jurisdictions_.choices());
    // Leaving the list applies the code again even if nothing new was picked, which replaces the
    // line's rates.
    jurisdiction_->alwaysEnabled()->onLeave([=, this] { setJurisdiction(code()); });
    auto* name =
        new TextBox(*this, bindShown(field::text("stname", 22), [=, this] { return jurisdictions_.nameOf(code()); }));
    fields->add("Jurisdiction", {jurisdiction_->widget(), name});

    fields->box("Total Jurisdiction Miles", "totmiles", masks::largeNumber);
    fields->box("Taxable Jurisdiction Miles", "taxmiles", masks::largeNumber)->onEnter([this] {
        presetTaxableMiles();
    });
    // The figure belongs to the return, not to the line, so the setter does nothing. Tab passes
    // over the box; after a click into it, leaving it copies the figure into the line, but only
    // during editing.
    TextBox* mpg = fields->box(
        "Computed MPG", Binding{field::number("repmpg", 2), [this] { return chosen_.greportmpg; }, [](const Value&) {}},
        mpgMask);
    mpg->setReadOnly(true);
    mpg->setFocusPolicy(Qt::ClickFocus);
    mpg->onLeave([this] {
        if (isEditing())
            lines_.set("avempg", chosen_.greportmpg);
    });
    // With 500 gallons used and 120 bought tax-paid, 380 remain; buying more than was used gives a
    // negative net.
    fields->box("Taxpaid Gallons Purchased", "paidgals", masks::largeNumber)->onLeave([this] {
        lines_.set("netgals", lines_.current().number("taxgals") - lines_.current().number("paidgals"));
    });
    fields->box("Tax Free Gallons Purchased", "taxfreegals", masks::largeNumber);
    return fields;
}

QWidget* ReportedLinesForm::results() {
    auto* fields = new FieldGroup(*this, lines_, "Tax");
    fields->shown("Tax Rate", "taxrate", "9.9999");
    fields->shown("Surtax Rate", "surtaxrate", "9.9999");
    fields->shown("Total Gallons Used", "taxgals", wholeMask);
    fields->shown("Net Gallons Due", "netgals", wholeMask);
    fields->nextColumn();
    fields->shown("Computed Road Tax Due", "tottaxpaid", masks::currency)
        ->tip("Net gals due times the tax rate less System payment");
    fields->shown("Jurisdiction Surtax", "surtaxpaid", masks::currency)->tip("Gals used times surtax rate");
    fields->shown("Total Taxes", "txorcred", masks::currency)->tip("Net adjustments");
    return fields;
}

QWidget* ReportedLinesForm::makeRecordBar() {
    RecordBar* bar = returnsBar(*this, lines_);
    // Gives a new line the three keys of the chosen return, without which it would not belong to
    // it.
    bar->steps.append = [this] {
        lines_.append(
            {{"taxpayerid", chosen_.gauditid}, {"retperiod", chosen_.gquarterid}, {"fueltype", chosen_.gfueltype}});
    };
    bar->steps.editingStarted = [this] {
        // The entries must be visible first, because a hidden box cannot take the focus.
        setExpanded(false);
        // Passing through the list of an existing line would replace its rates unasked.
        if (lines_.isAppending())
            jurisdiction_->focus();
        else
            findChild<QWidget*>("totmiles")->setFocus(Qt::TabFocusReason);
    };
    bar->steps.moved = [this] { list_->setFocus(); };
    bar->cmdEdit->enabledWhen([] { return true; });
    return bar;
}

// Sets the line's jurisdiction, both for a pick and on leaving the list. A blank code is ignored,
// so passing through an empty list changes nothing. The code is also noted in the live context, as
// chosen_ is a constant copy.
void ReportedLinesForm::setJurisdiction(const QString& code) {
    if (code.trimmed().isEmpty())
        return;
    context().giftajurs = code;
    RateTable rates(store());
    lines_.edit([&](Record& line) { chooseJurisdiction(line, code, chosen_, rates); });
}

// Proposes all miles as taxable on entering the box, together with the gallons they use at the
// return's MPG. Any figure other than zero is kept, but a zero typed on purpose is replaced at the
// next entry.
void ReportedLinesForm::presetTaxableMiles() {
    if (!lines_.current().number("taxmiles").isZero())
        return;
    const Decimal miles = lines_.current().number("totmiles");
    lines_.set({{"taxmiles", miles}, {"taxgals", gallonsUsed(miles, chosen_.greportmpg)}});
}

// Shows either the wide list or the narrow list with the page. Of the eight columns, 0 to 3 always
// show and 4 to 7, from the tax due on, only in the wide list.
void ReportedLinesForm::setExpanded(bool expanded) {
    details_->setVisible(!expanded);
    expand_->setText(expanded ? "Reduce <" : "Expand >");
    for (int column = columnsOfNarrowList; column < int(list_->columns().size()); ++column)
        list_->setColumnHidden(column, !expanded);
    // Tells the layout that the list now wants a different width.
    list_->updateGeometry();
}

// Recomputes all lines in one action, sharing one rate table. If the action fails, nothing more
// happens here and "Finished." is not shown.
void ReportedLinesForm::recompute() {
    RateTable rates(store());
    if (!runAction([&] { lines_.updateAll([&](Records& lines) { reportedoneqtrjrcalc(lines, chosen_, rates); }); }))
        return;
    lines_.locate("jurisdict", lines_.current().text("jurisdict"));
    list_->setFocus();
    inform("Finished.", pleaseNote);
}

bool ReportedLinesForm::mayClose() {
    // The jurisdiction can be changed while browsing, when there is no Save to press.
    if (!isEditing())
        lines_.commit();
    return true;
}

} // namespace ordavo::ifta
