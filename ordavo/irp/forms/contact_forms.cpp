/*
 * Edits contact persons in two forms that share the builders for personal data and phone numbers.
 * The list form moves through the stored contacts with one cursor, and its New button opens the
 * second form, which appends a contact and offers OK and Cancel.
 */
#include "ordavo/irp/forms/contact_forms.h"

#include "ordavo/irp/forms/common.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/controls/field_group.h"

namespace ordavo::irp {
namespace {

constexpr auto phoneMask = "999-9999";

// Counts digits and ignores the dashes of the mask. No digits at all pass, so the number may be
// left out; 123-45 has five digits and is refused with a message.
bool checkSsn(WorkForm& form, const QString& ssn) {
    constexpr int ssnDigits = 9;
    const auto digits = std::ranges::count_if(ssn, [](QChar symbol) { return symbol.isDigit(); });
    const bool accepted = digits == 0 || digits >= ssnDigits;
    if (!accepted)
        form.inform("SSN must be nine digits", noteTitle);
    return accepted;
}

/// Enter on an empty line ends the address.
void endAtEmptyLine(MemoBox& address, Editor& next) {
    // Runs on any change of the text, not just on a key press, and looks at what stands before the
    // caret.
    QObject::connect(&address, &QPlainTextEdit::textChanged, &address, [&] {
        QTextCursor caret = address.textCursor();
        if (!address.toPlainText().left(caret.position()).endsWith("\n\n"))
            return;
        // At the end both line breaks go: "Main St" followed by two breaks becomes "Main St"
        // again. Within the text one break has to stay to part the lines, so Enter at the start of
        // B in "A\nB" gives "A\n\nB" and then "A\nB" once more.
        caret.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, caret.atEnd() ? 2 : 1);
        caret.removeSelectedText();
        next.focus();
    });
}

enum class ZipPlace { afterState, beforeState };

// Fields appear in the order in which they are added, so `zipPlace` decides whether the state is
// added before or after the zip. Ending the address leads to the zip box, past the city.
QWidget* personFields(WorkForm& form, Cursor& contacts, ZipPlace zipPlace) {
    auto* fields = new FieldGroup(form, contacts);
    fields->box("Name", "cname");
    fields->box("Title", "ctitle");
    // The check reads the number from the cursor's record, not from the box, so it relies on the
    // typed text having reached the record.
    fields->box("SSN", "ssn", "999-99-9999")->check([&] { return checkSsn(form, contacts.current().text("ssn")); });
    MemoBox* address = fields->memo("Address", "caddress");
    fields->box("City", "ccity");
    if (zipPlace == ZipPlace::afterState)
        fields->box("State", "cstate", masks::state);
    endAtEmptyLine(*address, *fields->box("Zip", "czip"));
    if (zipPlace == ZipPlace::beforeState)
        fields->box("State", "cstate", masks::state);
    fields->checkBox("Main Contact", "maincontact");
    return fields;
}

// A phone number is kept as separate fields for area code, number and extension; the fax has no
// extension. Boxes pass the focus on when full, so a number can be typed through without Tab.
QWidget* phoneFields(WorkForm& form, Cursor& contacts, const QString& phoneLabel) {
    const auto box = [&](FieldName field, const QString& mask) {
        return (new TextBox(form, bindField(contacts, field), mask))->advanceWhenFull();
    };
    auto* fields = new FieldGroup(form, contacts, "Numbers");
    fields->add(phoneLabel, {caption("("), box("areacode", "999"), caption(")"), box("phonenumber", phoneMask),
                             caption("X"), box("extn", "99999")});
    fields->add("Other", {caption("("), box("area800", "999"), caption(")"), box("number800", phoneMask), caption("X"),
                          box("extn800", "99999")});
    fields->add("Fax", {caption("("), box("areafax", "999"), caption(")"), box("faxnumber", phoneMask)});
    return fields;
}

} // namespace

// The list and the boxes share contacts_, so the boxes show the contact that is current in the
// list.
ContactsForm::ContactsForm(const Opening& opening) : WorkForm(opening, "Contacts") {
    auto* list = new Grid(*this, contacts_,
                          {{"Contact Name", "cname"}, {"Title", "ctitle"}, {"Phone", "phonenumber", phoneMask}});
    auto* pages = new Pages(*this);
    pages->addPage("Contacts", {{list->preferRows(5), 1},
                                row({{personFields(*this, contacts_, ZipPlace::afterState), 1},
                                     column({phoneFields(*this, contacts_, "Phone"), stretch})})});
    arrange(this, {{pages, 1}, buttons()});
}

QLayout* ContactsForm::buttons() {
    // The enabling conditions keep moveTo() within the rows. With three contacts, Prev works at
    // positions 1 and 2, and Next at 0 and 1.
    auto* previous = new Button(*this, "&Prev", [this] { contacts_.moveTo(contacts_.position() - 1); });
    previous->tip("Previous Truck")->enabledWhen([this] { return contacts_.position() > 0; });
    auto* next = new Button(*this, "Ne&xt", [this] { contacts_.moveTo(contacts_.position() + 1); });
    next->tip("Next Truck")->enabledWhen([this] { return contacts_.position() < contacts_.count() - 1; });
    auto* add = new Button(*this, "&New...", [this] {
        // Stores the edits to the current contact before another form works on the same view.
        contacts_.commit();
        openForm("newcontact");
    });
    auto* remove = new Button(*this, "&Delete", [this] {
        if (confirmDeletion(*this, "Delete this contact"))
            contacts_.removeCurrent();
    });
    remove->enabledWhen([this] { return contacts_.hasCurrent(); });
    return row({previous->withIcon("previous"), next->withIcon("next"), stretch, add->withIcon("new"),
                remove->withIcon("delete"), stretch, new Button(*this, "&OK", [this] { requestClose(); })});
}

NewContactForm::NewContactForm(const Opening& opening) : WorkForm(opening, "Ordavo") {
    removeCloseBox();
    setMovable(true);
    Cursor& contacts = openView("v_contacts");
    // The new record is appended before the boxes are built, so they are bound to a cursor that
    // already stands on it.
    contacts.append();
    auto* pages = new Pages(*this);
    pages->addPage("New Contact",
                   {personFields(*this, contacts, ZipPlace::beforeState), phoneFields(*this, contacts, "Telephone")});
    arrange(this, {{pages, 1}, row({stretch, okButton(*this), cancelButton(*this)})});
}

} // namespace ordavo::irp
