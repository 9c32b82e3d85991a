#pragma once

#include "ordavo/ui/work_form.h"

namespace ordavo::ifta {

/// The home jurisdiction's rules for interest and penalty.
class StateInformationForm : public WorkForm {
public:
    explicit StateInformationForm(const Opening& opening);

private:
    Cursor& rules_ = openCursor("stateinfo", Query("stateinfo"));
};

} // namespace ordavo::ifta
