#pragma once

#include "ordavo/survey/rollups.h"
#include "ordavo/ui/grid/column.h"
#include "ordavo/ui/work_form.h"

#include <map>

class QAbstractButton;
class QButtonGroup;
class QVBoxLayout;

namespace ordavo::survey {

/// What a roll-up form reviews.
struct RollupSubject {
    using Source = RollupLines (*)(Store&, const Context&);

    const char* caption;
    const char* reportedHeading;
    const char* auditedHeading;
    Source wholes;
    Source parts; ///< For the views by jurisdiction or return period.
};

constexpr RollupSubject tripRollups{"Ordavo - Trip Rollups", "Miles Reported", "Miles Audited", tripLines,
                                    jurisdictionLines};
constexpr RollupSubject purchaseRollups{"Ordavo - Fuel Purchase Rollups -  Audited", "Fuel Reported", "Fuel Audited",
                                        purchaseLines, purchaseLines};

/// Shows one roll-up view at a time, with a button for each.
class RollupForm : public WorkForm {
public:
    RollupForm(const Opening& opening, RollupSubject subject);

private:
    QAbstractButton* viewButton(const RollupView& view);
    void choose(const RollupView& view);
    Columns columnsOf(const RollupView& view) const;

    RollupSubject subject_;
    std::map<RollupSubject::Source, RollupLines> lines_; ///< Each source is read when a view first needs it.
    Cursor& shown_ = openScratch(rollupTable());
    QButtonGroup* buttons_;
    QVBoxLayout* gridPlace_;
    QWidget* grid_ = nullptr;
};

} // namespace ordavo::survey
