#pragma once

#include "ordavo/ui/work_form.h"

namespace ordavo::shell {

/// Chooses the current audit from a list that follows what is typed.
class AuditPickerForm : public WorkForm {
public:
    explicit AuditPickerForm(const Opening& opening);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pick();

    Cursor& audits_ = openView("v_taxpayers_all");
};

} // namespace ordavo::shell
