#pragma once

#include "ordavo/ifta/forms/storing_form.h"

namespace ordavo::ifta {

/// Lists the adjustments and posts them to their jurisdiction lines.
class AdjustmentListForm : public StoringForm {
public:
    explicit AdjustmentListForm(const Opening& opening);

protected:
    bool start() override;

private:
    QWidget* list();
    Button* postingButton(const QString& caption, void (*rule)(Store&, const Context&));
    void reorder();

    Cursor& adjustments_ = openView("v_audtrack");
};

} // namespace ordavo::ifta
