#pragma once

#include "ordavo/ui/work_form.h"

namespace ordavo::reports {

/// `aindex`: which papers the audit's file includes. An audit's lines start as a copy of `aindexstatic`.
class AuditIndexForm : public WorkForm {
public:
    explicit AuditIndexForm(const Opening& opening);

protected:
    bool start() override;

private:
    Cursor& lines_;
};

} // namespace ordavo::reports
