#pragma once

#include "ordavo/ui/work_form.h"

namespace ordavo::shell {

/// The desktop's programs for documents and workbooks.
class RegisteredProgramsForm : public WorkForm {
public:
    explicit RegisteredProgramsForm(const Opening& opening);
};

class AboutForm : public WorkForm {
public:
    explicit AboutForm(const Opening& opening);
};

} // namespace ordavo::shell
