#pragma once

#include "ordavo/ifta/forms/common.h"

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
