/*
 * Builds the form on which audits are added, edited, undone and deleted, one page for the taxpayer
 * and one for the report data. The field groups bind their boxes to the cursor audits_, so a box,
 * a handler and the record bar work on the same current row. After a move, save, undo or delete,
 * followShownAudit() passes that row to the workspace, which keeps the shown audit and the current
 * audit the same. Footnotes go through a second cursor, sharedTexts_, and are stored apart from
 * the audit.
 */
#include "ordavo/shell/forms/audit_master_form.h"

#include "ordavo/shell/audit_rules.h"
#include "ordavo/shell/housekeeping.h"
#include "ordavo/store/settings.h"
#include "ordavo/store/views.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/field_group.h"
#include "ordavo/ui/record_bar.h"

namespace ordavo::shell {
namespace {

// A minimum, not an exact length: nine characters or more pass.
constexpr qsizetype feinLength = 9;

} // namespace

AuditMasterForm::AuditMasterForm(const Opening& opening)
    : WorkForm(opening, "QZ - Ordavo - Taxpayer Information"), auditorName_(auditorName(store())) {
    removeCloseBox();
    auto* pages = new Pages(*this);
    pages->addPage("Taxpayer Information",
                   {row({{column({carrierFields(), companyFields(), stretch}), 1},
                         {column({auditFields(), periodFields(), relatedFormButtons(), stretch}), 1}})},
                   [this] {
                       // Back on this page, the company kind is read from the stored type again,
                       // not from an earlier click on "Other".
                       otherKindChosen_ = false;
                       setHelpTopic("taxpayerqz");
                   });
    pages->addPage("Reports Setup", {reportPages()}, [this] { setHelpTopic("reports_setup"); });
    arrange(this, {{pages, 1}, makeRecordBar()});
    // Abort closes the form in the middle of an edit, and what was never saved must not stay the current audit.
    connect(this, &QDialog::rejected, this, [this] {
        // The revert has to come first: followShownAudit() then sees the row that is left, or
        // finds none and clears the current audit.
        audits_.revert();
        followShownAudit();
    });
}

bool AuditMasterForm::start() {
    // An audit that is found is already the current one and needs no further step. If it is not
    // found, the row that the cursor shows takes its place. With no current audit at the start,
    // none is chosen here.
    if (context().hasAudit() && !audits_.locate("keyid", context().gauditid))
        followShownAudit();
    return true;
}

QWidget* AuditMasterForm::carrierFields() {
    auto* fields = new FieldGroup(*this, audits_, "Carrier");
    name_ = fields->box("Name", "name")->tip("Enter the taxpayers name here")->onLeave([this] {
        // Only a blank trade name is filled from the name, so one that was typed in survives a
        // later correction of the name.
        if (audit()["tradenam"].isBlank())
            audits_.set("tradenam", audit()["name"]);
    });
    fields->box("Trade Name", "tradenam");
    fields->memo("Address", "address", 2);
    fields->box("City", "city");
    fields->box("State", "state", masks::state);
    fields->box("Zip ", "zipcode", masks::zipCode);

    Choices counties = choicesOf(store().load(view("v_county", context())), "co_name");
    // A blank choice in front lets the county be emptied again. It is added only if the table does
    // not begin with one, and the test for an empty list must come first because front() needs an
    // element.
    if (counties.empty() || !counties.front().value.isBlank())
        counties.insert(counties.begin(), Choice());
    ListBox* county = fields->list("County", "county", counties);
    // A chosen county implies the USA and rules out a province. Emptying the county clears only
    // the country, which in turn opens the province box during an edit.
    county->onChange([this] {
        audit()["county"].isBlank() ? audits_.set("country", "") : audits_.set({{"country", "USA"}, {"province", ""}});
    });
    fields->setRowVisible(county, context().gownerstate.toUpper() != "KQ");
    fields->box("Country", "country");
    fields->box("Province", "province")->enabledWhen([this] {
        return isEditing() && !audit().text("country").startsWith("USA");
    });
    return fields;
}

QWidget* AuditMasterForm::companyFields() {
    auto* fields = new FieldGroup(*this, audits_, "Company");
    // The options have no field of their own. Reading derives the kind from comptype, and choosing
    // goes through chooseCompanyKind(), which may write comptype or only move the focus.
    const Binding kind{field::text("companykind", 11), [this] { return shownCompanyKind(); },
                       [this](const Value& chosen) { chooseCompanyKind(chosen.text()); }};
    fields->options({}, kind, choicesOf({"Corporation", "Partnership", "Individual", "Other"}));
    companyType_ =
        fields->box("Company Type", "comptype")->enabledWhen([this] { return shownCompanyKind() == "Other"; });
    fields->box("Business Type", "bustype")->onEnter([this] {
        // With "Other" the type has to be typed in, so entering the next box while it is blank
        // sends the focus back. The three named kinds fill the type themselves.
        if (shownCompanyKind() != "Other" || !audit()["comptype"].isBlank())
            return;
        inform("Should not be empty", "Enter a Value...");
        companyType_->focus();
    });
    return fields;
}

QWidget* AuditMasterForm::auditFields() {
    auto* fields = new FieldGroup(*this, audits_, "Audit");
    fields->list("Tax Type", "taxtype1", choicesOf(store().load(Query("taxtypes")), "type"))->onChange([this] {
        chooseTaxType();
    });
    fields->box("Account Id", "accountid", "99999999999");
    // A blank entry fails as well, since its length is 0.
    fields->box("FEIN/SSN", "fedid", "!!999999999")->check([this] {
        const bool complete = audit().text("fedid").size() >= feinLength;
        if (!complete)
            inform("FEIN must be nine digits", "Warning!", Message::Icon::None);
        return complete;
    });
    fields->list("Audit Type", "audtype1", choicesOf(store().load(Query("audtype")), "type"));
    return fields;
}

QWidget* AuditMasterForm::periodFields() {
    auto* grid = new QGridLayout;
    const auto date = [this](FieldName field) { return new TextBox(*this, bindField(audits_, field)); };
    const auto addLine = [grid](std::initializer_list<QWidget*> cells) {
        const int line = grid->rowCount();
        for (int place = 0; QWidget * cell : cells)
            grid->addWidget(cell, line, place++);
    };
    TextBox* iftaEnd = date("audendpd");
    // The two dates are compared as the ending date is left, when both can have been entered.
    iftaEnd->onLeave([this] { checkPeriod("audbegpd", "audendpd"); });
    TextBox* irpEnd = date("irp_enddate");
    irpEnd->onLeave([this] {
        checkPeriod("irp_begdate", "irp_enddate");
        // The bar is looked up when the box is left, not now: the constructor makes the record bar
        // only after these pages.
        recordBar()->cmdAdd->setFocus();
    });
    addLine({caption("Start Date"), date("audbegdt")});
    // An empty row, 4 pixels high, sets the start date apart. Giving it a height makes the grid
    // count it, so the next line lands below it.
    grid->setRowMinimumHeight(grid->rowCount(), 4);
    addLine({caption("Audit Period"), caption("Begining Date"), caption("Ending Date")});
    addLine({caption("IFTA"), date("audbegpd"), iftaEnd});
    addLine({caption("IRP"), date("irp_begdate"), irpEnd});
    return titled("Audit Dates", {row({grid, stretch})});
}

QLayout* AuditMasterForm::relatedFormButtons() {
    const Condition browsing = [this] { return !isEditing() && audits_.hasCurrent(); };
    const auto opening = [this](const QString& form) {
        return [this, form] {
            // The company type can be changed without starting an edit, so it is stored before
            // another form opens. followShownAudit() then makes sure that the other form finds
            // this audit as the current one.
            audits_.commit();
            followShownAudit();
            openForm(form, {{"gtmpirpaccnt", audit()["accountid"]}});
        };
    };
    auto* contacts = new Button(*this, "Contacts...", opening("contacts"));
    auto* profile = new Button(*this, "IRP Info...", opening("tpirp"));
    // Beyond the rule for the contacts, the name of the tax type must contain a capital R.
    profile->enabledWhen([=, this] { return browsing() && audit().text("taxtype1").contains('R'); });
    return row({contacts->enabledWhen(browsing), profile, stretch});
}

Pages* AuditMasterForm::reportPages() {
    auto* pages = new Pages(*this);
    pages->addPage("General Information", {generalFields()});
    pages->addPage("Audit Jacket Questions", {jacketFields()});
    pages->addPage("Audit Data Questions", {row({{reasonFields(), 1}, {causeFields(), 1}})});
    return pages;
}

QWidget* AuditMasterForm::generalFields() {
    auto* fields = new FieldGroup(*this, audits_, "Engagement");
    fields->box("Greeting", "ngagegreet")
        ->tip("Ex.  Dear Mr. Tremwick:     Dear Sir:      Dear Sir/Madame:        Dear Madame:");
    // Shows the name as it was read when this form was constructed. A name changed elsewhere
    // appears once the form is opened anew.
    fields->shown("Auditor's Name", bindVariable(field::text("auditorname", 43), auditorName_))
        ->tip("From auditor information screen");
    fields->box("Audit Begin Date", "audbegdt");
    fields->box("Audit Begin Time", "audbegtm");
    fields->box("Three Sample Periods", "ngage3pers")
        ->tip("Ex. 3/31/95, 6/30/96, 12/31/97 ( Use commas to separate dates)")
        ->onLeave([this] {
            // The warnings only inform: the text stays as typed. Several can follow one another,
            // as each date is judged by itself.
            for (const QString& warning : samplePeriodWarnings(audit()))
                warn(warning, "Warning!");
        });
    fields->box("Follow-Up Date", "confirmdat");
    fields->add("Auditor Phone No.",
                {new TextBox(*this, bindField(audits_, "audrphone")), caption("Type in (   ) or --")});
    fields->box("Auditor's Title", "audrtitle");
    fields->box("IFTA Hours", "iftahours", "-99,999.99")->tip("Enter total hours worked on this audit for IFTA.");
    fields->box("IRP Hours", "irphours", "-99,999.99")->tip("Enter total hours worked on this audit for IRP.");
    fields->checkBox("IFTA Revised", "iftarevised");
    fields->checkBox("IRP Revised", "irprevised");
    return fields;
}

QWidget* AuditMasterForm::jacketFields() {
    auto* fields = new FieldGroup(*this, audits_, "Completion");
    const auto question = [&](const QString& text, FieldName field) {
        QWidget* asked = caption(text);
        asked->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // Leaves room for a question that wraps onto a second line.
        asked->setMinimumHeight(fontMetrics().lineSpacing() * 2 + 2);
        fields->add({}, {asked, new CheckBox(*this, bindField(audits_, field), "Checked = Yes")});
    };
    question("Have all changes and other reasons for the additional tax and / or fees shown due by this audit been "
             "explained to the taxpayer or his representative?",
             "explained");
    question("Has a copy of this audit been given to the taxpayer ?", "copysent");
    fields->box("If so, to whom ?", "towhom");
    fields->box("Date audit completed", "printdate");
    // The completion date is overwritten each time this box is left, even if it was entered by
    // hand before.
    fields->box("Interest To This Date", "interest_todate")->onLeave([this] {
        audits_.set("printdate", audit()["interest_todate"]);
    });
    fields->box("Control Number", "otexplain")->tip("Tracking Number");
    // This text is not part of the audit row: the cursor reads the comments table without a
    // condition on the audit. It is committed at each change, so undoing or aborting the audit
    // does not bring the old footnotes back.
    fields->memo("Report Footnotes", bindField(sharedTexts_, "engage11"))->onChange([this] { sharedTexts_.commit(); });
    fields->box("Amount paid on completion of Audit:", "apayment", "-999,999,999");
    fields->box("Previous Balance", "priortxamt", "-999,999,999")->onLeave([this] { recordBar()->cmdAdd->setFocus(); });
    return fields;
}

QWidget* AuditMasterForm::reasonFields() {
    auto* fields = new FieldGroup(*this, audits_, "Reason for Audit");
    fields->checkBox("Cental Office Request", "ror");
    fields->checkBox("Assigned By Supervisor", "abs");
    fields->checkBox("Referred By Associates", "rba");
    fields->checkBox("Selected By Auditor/Investigator", "sba");
    fields->checkBox("Referred By CID", "rbc");
    fields->checkBox("Taxpayer Tip", "tt");
    fields->add({}, {new CheckBox(*this, bindField(audits_, "ot"), "Other"),
                     new TextBox(*this, bindField(audits_, "otexplain"))});
    return fields;
}

QWidget* AuditMasterForm::causeFields() {
    auto* fields = new FieldGroup(*this, audits_, "Principle Cause of Deficiency");
    fields->checkBox("Clerical Errors", "ce");
    fields->checkBox("Tank Markings", "tm");
    fields->checkBox("Under / Over Statement of Tax", "ust");
    fields->checkBox("Total Miles", "totm");
    fields->checkBox("State Miles", "stm");
    fields->checkBox("Gain / Loss", "gl");
    fields->checkBox("Total Fuel", "totf");
    fields->checkBox("State Fuel", "stf");
    return fields;
}

RecordBar* AuditMasterForm::makeRecordBar() {
    auto* bar = new RecordBar(*this, audits_);
    bar->whileEditing.otherPages = true;
    // The print button stays disabled on this form.
    bar->cmdPrint->enabledWhen([] { return false; });

    RecordBar::Steps& steps = bar->steps;
    // The new key becomes the current audit id at once, before the row is saved. Whatever ends the
    // append without saving must therefore call followShownAudit(), as the undone step and the
    // rejected handler do.
    steps.append = [this] {
        audits_.append();
        context().gauditid = audit().keyid();
    };
    steps.editingStarted = [this] {
        // A new audit starts at the name. Editing an existing one from a report page leaves the
        // user on that page, because the name box is not visible there.
        if (audits_.isAppending() || name_->widget()->isVisible())
            name_->focus();
    };
    steps.mayUndo = [this] {
        // Has to be read before revertEdits(), which drops the appended row and with it the
        // answer.
        const bool adding = audits_.isAppending();
        if (!confirm("Do you want to undo?", "Please Note..."))
            return false;
        revertEdits();
        // The dropped row leaves no place to return to, so the last audit is shown. Undoing an
        // edit stays on its row.
        if (adding)
            audits_.bottom();
        return true;
    };
    steps.confirmDelete = [this] { return confirm("Do you want to delete this record?", "Please Note..."); };
    // The dependent rows go first, while the audit is still the current row and its key can be
    // read.
    steps.beforeDelete = [this] { delrecords(store(), audit().keyid()); };
    // Each of these steps can put another row, or none, under the cursor, so they share one
    // handler.
    steps.moved = steps.saved = steps.undone = steps.deleted = [this] { followShownAudit(); };
    steps.close = [this] {
        // If storing fails, the form stays open with the entry. Otherwise it ends with accept(),
        // because a rejection would run the handler that reverts.
        if (!storeEdits()) // The company type can be typed while browsing.
            return;
        followShownAudit();
        accept();
    };
    return bar;
}

// The flag outranks the stored text. With "Corporation" stored and "Other" just chosen, this gives
// "Other" although companyKind() would still say "Corporation".
QString AuditMasterForm::shownCompanyKind() const {
    return otherKindChosen_ ? "Other" : companyKind(audit().text("comptype"));
}

// "Other" writes nothing and only moves the focus to the type box. One of the three replaces the
// whole type, so "Corporation, S" becomes plain "Corporation" when that option is chosen.
void AuditMasterForm::chooseCompanyKind(const QString& kind) {
    otherKindChosen_ = kind == "Other";
    if (otherKindChosen_)
        companyType_->focus();
    else
        audits_.set("comptype", kind);
}

// Keeps the code in step with the type's name, since the sample period check goes by the code. A
// type that the table does not have leaves the code unchanged. The workspace is told at once,
// without waiting for the save.
void AuditMasterForm::chooseTaxType() {
    if (const auto type = store().first(Query("taxtypes").where("type", audit()["taxtype1"])))
        audits_.set("taxtypecode", (*type)["code"]);
    workspace().chooseAudit(audit());
}

// Two blank dates pass, and equal dates do not: 1/1/96 to 1/1/96 brings the message. A blank end
// counts as earlier than any date, so a beginning alone brings it too, while an end alone passes.
// The dates stay as entered in either case.
void AuditMasterForm::checkPeriod(FieldName first, FieldName last) {
    const bool entered = audit().date(first).isValid() || audit().date(last).isValid();
    if (entered && audit().date(last) <= audit().date(first))
        inform("End period must be greater than begin period...", "Warning!");
}

// The flag belongs to the row shown before, so it is dropped first. Without a current row the
// context is cleared and the window caption loses the taxpayer.
void AuditMasterForm::followShownAudit() {
    otherKindChosen_ = false;
    if (audits_.hasCurrent())
        return workspace().chooseAudit(audit());
    context().clearAudit();
    emit workspace().captionChanged("Ordavo");
}

// There is no record bar and no undo here: the box writes to the comments field, and mayClose()
// stores the text. A failed store refuses the close.
AuditCommentsForm::AuditCommentsForm(const Opening& opening) : WorkForm(opening, "Audit - Taxpayer Comments") {
    auto* comments = new MemoBox(*this, bindField(openView("v_taxpayer"), "comments"));
    arrange(this, {{comments, 1}, row({stretch, new Button(*this, "&Close", [this] { requestClose(); })})});
    resize(760, 500);
}

} // namespace ordavo::shell
