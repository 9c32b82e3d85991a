#pragma once

#include "ordavo/ifta/error_factors.h"
#include "ordavo/ifta/forms/storing_form.h"

#include <bitset>

namespace ordavo::ifta {

/// Where the reported returns become audited ones. This class is the frame: what its pages share.
class AuditedForm : public StoringForm {
public:
    explicit AuditedForm(const Opening& opening);

    Cursor& quarters = openView("v_if_qtr");
    Cursor& audit = openView("v_taxpayer");
    Cursor& allLines = openView("v_if_jrtax");
    /// The lines of the current return.
    Cursor& quarterLines;

    /// Leads through the interest date to the computation.
    Button* computeButton();
    /// Opens a form that reads the tables itself, after storing what is pending here.
    void openWithEditsStored(const QString& name);
    /// One transaction that begins by storing what is pending and shows `status` while it lasts.
    bool work(const QString& status, const std::function<void(const StatusLine&)>& action);

    /// Whether this click on the heading of a quarter column ticks it or clears it. Both factor pages take turns alike.
    bool nextHeadingClickTicks(int quarter) { return ticked_.flip(quarter)[quarter]; }

private:
    Query linesOfCurrentReturn();

    std::bitset<maxQuarterFlags> ticked_;
};

/// A page that lays itself out.
class AuditedPage : public QWidget {
protected:
    explicit AuditedPage(AuditedForm& form) : QWidget(&form), audited_(form) {}

    void fill(QLayout* layout);

    AuditedForm& audited_;
};

} // namespace ordavo::ifta
