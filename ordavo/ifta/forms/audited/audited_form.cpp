/*
 * Holds the audited information of one audit in tabs that share its cursors, and provides the
 * services those tabs use. It copies the audit period into the context and keeps the context's
 * return in step with the quarters cursor. Tabs open other forms and run longer work through it,
 * so that pending edits are stored first.
 */
#include "ordavo/ifta/forms/audited/audited_form.h"

#include "ordavo/ifta/forms/audited/adjustments_page.h"
#include "ordavo/ifta/forms/audited/detail_page.h"
#include "ordavo/ifta/forms/audited/factor_page.h"
#include "ordavo/store/views.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/choice_boxes.h"

#include <QLabel>

namespace ordavo::ifta {

AuditedForm::AuditedForm(const Opening& opening)
    : StoringForm(opening, "Ordavo - Audited Information"),
      quarterLines(openCursor("v_if_qtrjr", [this] { return linesOfCurrentReturn(); })) {
    context().gaudbegpd = audit.current().date("audbegpd");
    context().gaudendpd = audit.current().date("audendpd");
    const auto followReturn = [this] { context().gqtrkeyid = quarters.current().keyid(); };
    connect(&quarters, &Cursor::moved, this, followReturn);
    // The signal reports later moves only, so the return that is current at opening is set by
    // hand.
    followReturn();

    auto* pages = new Pages(*this);
    pages->addPage("Audit Adjustments", {new AdjustmentsPage(*this)});
    pages->addPage("Detail", {new DetailPage(*this)});
    pages->addPage("Trip Survey Error Factor Adj.", {new FactorPage(*this, tripFactorPage)});
    pages->addPage("Road Purchase Error Factor Adj.", {new FactorPage(*this, fuelFactorPage)});

    auto* denyRefunds = new CheckBox(*this, bindField(audit, "otex"), "Deny Refunds - Incomplete Records");
    denyRefunds->onChange([this] { audit.commit(); });
    statusBox()->setAlignment(Qt::AlignCenter);
    arrange(this, {{pages, 1}, row({denyRefunds, {statusBox(), 1}, closingButton("Cl&ose")})});
}

Query AuditedForm::linesOfCurrentReturn() {
    // A form opened over this one may choose another return, so the context's own choice is not relied on.
    Context chosen = context();
    // Changes the copy alone; the shared context keeps its return.
    chosen.gqtrkeyid = quarters.current().keyid();
    return view("v_if_qtrjr", chosen);
}

Button* AuditedForm::computeButton() {
    auto* button = new Button(*this, "&Compute Taxes, Penalty, && Interest Due ...", [this] {
        // Edits are committed before each of the two forms, so the second also finds whatever the
        // first left pending here.
        openWithEditsStored("setint");
        openWithEditsStored("iftaxdue");
    });
    return button->tip("Go To The Compute Taxes Screen");
}

// A form opened by name may read the store, where uncommitted edits would be missing.
void AuditedForm::openWithEditsStored(const QString& name) {
    commitAll();
    openForm(name);
}

// Commits pending edits and runs the given work in a single action, with the status shown
// meanwhile. Returns the result of that action.
bool AuditedForm::work(const QString& status, const std::function<void(const StatusLine&)>& action) {
    return runAction([&] {
        const StatusLine line = statusLine();
        line(status);
        commitAll();
        action(line);
    });
}

// Removes the layout's own margins, so that a page adds no second border inside its tab.
void AuditedPage::fill(QLayout* layout) {
    layout->setContentsMargins({});
    setLayout(layout);
}

} // namespace ordavo::ifta
