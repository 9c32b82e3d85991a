#pragma once

#include "ordavo/ui/work_form.h"

namespace ordavo::survey {

/// The trip's driving directions, which the auditor may change. Closing stores them.
class RouteDetailsForm : public WorkForm {
public:
    explicit RouteDetailsForm(const Opening& opening);

protected:
    bool mayClose() override { return storeEdits(); }
};

} // namespace ordavo::survey
