/*
 * Edits the one profile record of the audited carrier on two pages of boxes and ticks. start()
 * makes sure that the record exists and has an account number, and stores it; the controls are
 * bound to that same record through profile_. Ok commits what was changed and then accepts the
 * form. Comments on the audit are written in a form of their own.
 */
#include "ordavo/irp/forms/profile_form.h"

#include "ordavo/irp/periods.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/controls/field_group.h"

namespace ordavo::irp {

ProfileForm::ProfileForm(const Opening& opening) : WorkForm(opening, "Additional Information") {
    auto* pages = new Pages(*this);
    pages->addPage("Additional Information", {informationPage()});
    pages->addPage("Audit Summary", {summaryPage()});
    // Commits before accepting. A record that start() appended has been stored by then, so this
    // adds just the user's changes.
    auto* ok = new Button(*this, "&Ok", [this] {
        profile_.commit();
        accept();
    });
    arrange(this, {{pages, 1}, row({stretch, ok, cancelButton(*this)})});
}

// Without an audit the result is false and nothing is read or written. Otherwise the outcome of
// runAction() decides.
bool ProfileForm::start() {
    return context().hasAudit() && runAction([this] {
               // Must come first, because the account check below reads the current record. A new
               // profile begins with the third quarter; an existing one keeps its period.
               if (!profile_.hasCurrent())
                   profile_.append({{"firstperiod", "Third Qtr"}});
               // Fills in the account number handed to the form when the profile has none, and
               // leaves a number that was entered before as it is. Blanks around the argument are
               // cut off.
               if (profile_.current()["irpaccnt"].isBlank())
                   profile_.set("irpaccnt", argument("gtmpirpaccnt").text().trimmed());
               profile_.commit();
           });
}

// Makes a titled group with one check box per pair of caption and field, in the order given. The
// list is read through during the call and not kept, so the callers can write it in place.
QWidget* ProfileForm::ticks(const QString& title, std::initializer_list<Tick> boxes) {
    auto* group = new FieldGroup(*this, profile_, title);
    for (const Tick& box : boxes)
        group->checkBox(box.caption, box.field);
    return group;
}

QLayout* ProfileForm::informationPage() {
    auto* fields = new FieldGroup(*this, profile_);
    fields->box("Account Number", "irpaccnt");
    // One field holds either a quarter or a month, so its value tells both the kind of period and
    // which one comes first. firstPeriod() reads it back for other forms.
    fields->list("First Period Equals:", "firstperiod", choicesOf(quarterNames() + monthNames()));

    // Every type has a field of its own, so a carrier can have several ticks or none. A field name
    // goes to checkBox() as it stands, so captions can be reworded freely but names like
    // "lrenralcompany" must keep their spelling.
    QWidget* carrier = ticks("Type of Carrier", {{"Common Carrier", "lcommoncarrier"},
                                                 {"Contract Carrier", "lcontractcarrier"},
                                                 {"Private Carrier", "lprivatecarrier"},
                                                 {"For Hire", "lforhire"},
                                                 {"Property Carrier", "lpropertycarrier"},
                                                 {"Passenger Carrier", "lpassengercarrier"},
                                                 {"Rental Company", "lrenralcompany"}});
    // "Other" stands in three groups of this form with a separate field in each: "ltypeother"
    // here, "sdother" among the documents and "soother" among the sources.
    QWidget* freight = ticks("Freight", {{"Household Goods", "lhouseholdgoods"},
                                         {"Exempt Commodity Livestock", "lexemptcommoditylivestock"},
                                         {"Grain", "lgrain"},
                                         {"Logs", "llogs"},
                                         {"Ore", "lore"},
                                         {"Produce", "lproduce"},
                                         {"Other", "ltypeother"}});
    QWidget* summaries = ticks("Summaries Kept", {{"Monthly Summaries by Fleet", "lmosummfleet"},
                                                  {"Quarterly Summaries by Fleet", "lqtrsummfleet"}});
    // The weights of 1 share the width evenly among the three groups, and the stretch at the end
    // keeps the rows at the top.
    return column({row({fields, stretch}), row({{carrier, 1}, {freight, 1}, {summaries, 1}}), stretch});
}

QLayout* ProfileForm::summaryPage() {
    // The start of a name is no sure guide to its group: "lcharterbuses" belongs here among names
    // that begin with "sd".
    QWidget* documents =
        ticks("Source Document(s) Maintained in Support of Miles", {{"Driver's Trip Sheets", "sddrivrtrpshts"},
                                                                    {"Driver's Logs", "sddrvrlgs"},
                                                                    {"Freight bills or Manifest", "sdfrghtblls"},
                                                                    {"Rental Contracts", "sdrntlcntrcts"},
                                                                    {"Trip Reports (Buses)", "sdtprprtsbuses"},
                                                                    {"Charter Contacts (Buses)", "lcharterbuses"},
                                                                    {"Driver's Pay Records", "sddrvrpyrcrds"},
                                                                    {"Other (see findings)", "sdother"}});
    // These fields tell what the documents show, and the group before tells which documents there
    // are. Total miles and miles by jurisdiction are ticked separately.
    QWidget* items =
        ticks("Items Reflected in Source Documents", {{"Routes (Highway Numbers)", "sdiroutes"},
                                                      {"Trip Origin and Destination", "sditrporigdest"},
                                                      {"Trailer Number", "sditrailernbr"},
                                                      {"Total Miles", "sditotalmiles"},
                                                      {"Driver's Name", "sdidriversnm"},
                                                      {"Registrant's Name", "sdirgsstrntsnm"},
                                                      {"Fleet Number", "sdifleetnbr"},
                                                      {"Vehicle Unit Number (Power Unit)", "sdivhcluntnbr"},
                                                      {"Date of Trips Beginning and Ending)", "sdidateoftrip"},
                                                      {"Mileage by Jurisdiction", "sdimilebydur"}});
    // "soestimated" says that miles were estimated as a source. It is easily mistaken for
    // "soestmiles", the finding about the second year in the next group.
    QWidget* sources =
        ticks("Sources(s) Used by Carrier to Determine Miles", {{"Household Goods Guide Maps", "sohgguidemaps"},
                                                                {"Estimated", "soestimated"},
                                                                {"Odometer Readings", "sodometerrdg"},
                                                                {"Hubodometer", "sohubrdg"},
                                                                {"State Maps", "sostatemaps"},
                                                                {"Other (see findings)", "soother"}});
    // The findings are independent ticks as well: "Acceptable" neither sets nor clears the others.
    QWidget* findings =
        ticks("Findings", {{"Acceptable", "soevalaccept"},
                           {"Estimated miles for second year", "soestmiles"},
                           {"Added states after original application", "laddedstates"},
                           {"Apportioned with jurisdictions, based on miles reported in error", "soapprjurs"}});
    // The handler just opens the other form and commits nothing of the profile itself.
    auto* comments = new Button(*this, "&Edit Audit Comments", [this] { openForm("taxpzoom"); });
    // The stretch above the button pushes it to the bottom of the row, beside the findings, which
    // take the spare width.
    return column({row({{documents, 1}, {items, 1}, {sources, 1}}), row({{findings, 1}, column({stretch, comments})})});
}

} // namespace ordavo::irp
