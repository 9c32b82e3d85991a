#pragma once

#include "ordavo/ui/work_form.h"

namespace ordavo::exchange {

/// Offers the backup and the restore of all audits. Its Close button ends the program; its close box does not.
class AllAuditsForm : public WorkForm {
public:
    explicit AllAuditsForm(const Opening& opening);
};

} // namespace ordavo::exchange
