#pragma once

#include "ordavo/ifta/forms/common.h"

namespace ordavo {
class Grid;
class Pages;
} // namespace ordavo

namespace ordavo::ifta {

/// The carrier's returns as it filed them: one for a quarter and fuel type.
class ReportedQuartersForm : public WorkForm {
public:
    explicit ReportedQuartersForm(const Opening& opening);

private:
    QWidget* header();
    QWidget* quarterlyDetails();
    QWidget* taxCalculations();
    QWidget* makeRecordBar();
    void followFuelType();
    void openLines();

    Cursor& quarters_ = openView("v_if_qtr");
    Editor* returnPeriod_ = nullptr;
};

/// The jurisdiction lines of the return that is chosen in the context.
class ReportedLinesForm : public WorkForm {
public:
    explicit ReportedLinesForm(const Opening& opening);

protected:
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
