/*
 * Finds an audit by name and makes it the workspace's current one. The search box and the grid
 * share the cursor audits_, so pick() takes the row on which either of them left it. The OK
 * button, an activated row and the Return or Enter key lead to pick().
 */
#include "ordavo/shell/forms/audit_picker_form.h"

#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/controls/field_group.h"
#include "ordavo/ui/grid/grid.h"

#include <QKeyEvent>

namespace ordavo::shell {

AuditPickerForm::AuditPickerForm(const Opening& opening) : WorkForm(opening, "Taxpayer List") {
    Binding shownName = bindShown(audits_.table().field("name"), [this] { return audits_.current()["name"]; });
    shownName.set = [](const Value&) {}; // Typing moves the list, and renames nothing.
    auto* search = new FieldGroup(*this);
    search->add("&Find", new SearchBox(*this, shownName, audits_, "name"));

    auto* list = new Grid(*this, audits_, {{.heading = "Taxpayer Name", .field = "name", .width = 56}});
    list->preferRows(14)->onActivate([this] { pick(); });
    arrange(this, {search, {list, 1}, row({stretch, new Button(*this, "&OK", [this] { pick(); })})});
}

void AuditPickerForm::pick() {
    // An empty list has no row to hand over, so the choice then means no current audit.
    if (audits_.count() == 0)
        workspace().clearAudit();
    else
        workspace().chooseAudit(audits_.current());
    accept();
}

void AuditPickerForm::keyPressEvent(QKeyEvent* event) {
    // Both keys are taken here and not passed on, so the base class does not act on them as well.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        attempt([this] { pick(); });
    else
        WorkForm::keyPressEvent(event);
}

} // namespace ordavo::shell
