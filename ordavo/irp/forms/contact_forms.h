#pragma once

#include "ordavo/ui/work_form.h"

namespace ordavo::irp {

/// The audit's contact persons. An edit is stored on moving to another contact and on closing.
class ContactsForm : public WorkForm {
public:
    explicit ContactsForm(const Opening& opening);

protected:
    bool mayClose() override { return storeEdits(); }

private:
    QLayout* buttons();

    Cursor& contacts_ = openView("v_contacts");
};

class NewContactForm : public WorkForm {
public:
    explicit NewContactForm(const Opening& opening);
};

} // namespace ordavo::irp
