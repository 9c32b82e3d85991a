#pragma once

#include "ordavo/ifta/forms/choices.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/work_form.h"

#include <set>

namespace ordavo::ifta {

/// Logs adjustments, one after another: there is always one prepared and not yet saved.
class AdjustmentEntryForm : public WorkForm {
public:
    explicit AdjustmentEntryForm(const Opening& opening);

protected:
    bool start() override;

private:
    QWidget* fields();
    void prepareNext(const QString& jurisdiction, const QString& name);
    void nameJurisdiction();
    void saveAdjustment();

    Cursor& adjustments_ = openView("v_audtrack");
    const Jurisdictions jurisdictions_{*this};
    std::set<std::pair<QString, QDate>> reported_; ///< The jurisdictions and periods that had a line at opening.
    Editor* jurisdiction_ = nullptr;
    Button* addJurisdiction_ = nullptr;
};

} // namespace ordavo::ifta
