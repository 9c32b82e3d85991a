#pragma once

#include "ordavo/ui/controls/button.h"

namespace ordavo::ifta {

/// A form without an edit state, which stores what is pending however it is closed.
class StoringForm : public WorkForm {
public:
    using WorkForm::WorkForm;

protected:
    Button* closingButton(const QString& caption = "&Close");
    bool mayClose() override;
};

} // namespace ordavo::ifta
