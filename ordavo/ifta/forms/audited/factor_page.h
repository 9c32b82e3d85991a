#pragma once

#include "ordavo/ifta/factor_posting.h"
#include "ordavo/ifta/forms/audited/audited_form.h"
#include "ordavo/ui/grid/column.h"

namespace ordavo {
class Grid;
}

namespace ordavo::ifta {

/// All in which the page of the trip factors and that of the fuel factors differ.
struct FactorPageKind {
    const FactorSide& side;
    Column reported, audited;
    QString refreshCaption;
    QString combineTip, transferTip;
    QString busyText;
    void (*exportSheet)(WorkForm&, const Cursor&);
};

extern const FactorPageKind tripFactorPage;
extern const FactorPageKind fuelFactorPage;

/// Error factors from the surveys: which apply, to which quarters, and their transfer to the lines.
class FactorPage : public AuditedPage, public FormControl {
public:
    FactorPage(AuditedForm& form, const FactorPageKind& kind);

    /// Heads and shows a column for each quarter of the audit period.
    void refresh() override;

private:
    Columns columns();
    void applyAll();
    void applyCurrent();
    void toggleQuarter(int quarter);
    void rebuild();
    void combine();
    void transfer();
    void stop(const QString& reason);

    const FactorPageKind& kind_;
    Cursor& factors_;
    Grid* list_;
};

} // namespace ordavo::ifta
