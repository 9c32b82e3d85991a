#pragma once

#include "ordavo/ifta/forms/choices.h"
#include "ordavo/ui/work_form.h"

namespace ordavo {
class Button;
class Grid;
class Pages;
} // namespace ordavo

namespace ordavo::ifta {

/// The jurisdiction lines of the return that is chosen in the context.
class ReportedLinesForm : public WorkForm {
public:
    explicit ReportedLinesForm(const Opening& opening);

protected:
    bool start() override;
    bool mayClose() override;

private:
    QWidget* entries();
    QWidget* results();
    QWidget* makeRecordBar();
    void setJurisdiction(const QString& code);
    void presetTaxableMiles();
    void setExpanded(bool expanded);
    void recompute();

    /// Kept, since a form opened over this one may choose another return.
    const Context chosen_ = context();
    Cursor& lines_;
    const Jurisdictions jurisdictions_{*this};
    Grid* list_ = nullptr;
    Pages* details_ = nullptr;
    Editor* jurisdiction_ = nullptr;
    Button* expand_ = nullptr;
};

} // namespace ordavo::ifta
