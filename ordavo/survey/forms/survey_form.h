#pragma once

#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/field_group.h"
#include "ordavo/ui/grid/column.h"
#include "ordavo/ui/record_bar.h"

namespace ordavo::survey {

constexpr auto pleaseNote = "Please Note...";
constexpr auto milesMask = "-999,999,999";

/// A read-only box for the number of a cursor's rows.
QLayout* countBox(WorkForm& form, const QString& label, const Cursor& cursor);

/// A column of one field less another.
Column differenceColumn(const QString& heading, FieldName minuend, FieldName subtrahend, const QString& mask);

/// What the surveys' editing forms share: a cursor under a record bar, their questions, and the fields they all have.
class SurveyForm : public WorkForm {
protected:
    SurveyForm(const Opening& opening, const QString& caption, const QString& alias, std::function<Query()> rows);
    /// Over one of the named views.
    SurveyForm(const Opening& opening, const QString& caption, const QString& viewName);

    /// The focus starts on New, so that Enter begins the first row.
    bool start() override;
    /// What was changed while browsing is stored; an edit that was not saved is dropped.
    bool mayClose() override;

    const Record& current() const { return rows_.current(); }
    Record taxpayer() const;
    /// For the fields that can be changed without Edit, and so have no Save.
    void commitIfBrowsing();

    /// On a page that only lists the rows, New and Edit wait and the list has the keys.
    void showListPage(QWidget* list);
    void showDetailsPage() { bar_->disableaed(false); }

    // For the record bar's steps.
    bool confirmUndo();
    bool confirmDeletion();
    bool confirmDeletionFirmly();

    /// A command that waits until editing has ended.
    Button* browsingButton(const QString& caption, const Action& action);
    /// The same, and it needs a row.
    Button* rowButton(const QString& caption, const Action& action);
    /// "Expand >" gives a list the room of `details`, and "Reduce <" gives it back.
    Button* expandButton(QWidget* details);

    struct ReturnPeriodFields {
        TextBox* box;
        ListBox* picker; ///< The audit's reported quarters; Tab passes it by.
    };
    ReturnPeriodFields addReturnPeriod(FieldGroup& group, FieldName field);
    /// The code, picked from a list, with its name beside it.
    ListBox* addJurisdiction(FieldGroup& group, FieldName field);
    ListBox* addFuelType(FieldGroup& group);
    /// Adjustment categories: `examsb` for miles, `examsc` for fuel.
    Choices categories(std::string_view table) const;
    /// Turns a sample period above 99 into 99.
    void limitSamplePeriod();
    /// A difference between two fields of the current row, to be shown.
    Binding difference(FieldName minuend, FieldName subtrahend, int decimals = 0);

    /// A field outside the tab order can still be clicked.
    static void setTabStop(Editor* field, bool stops);

    Cursor& rows_;
    RecordBar* const bar_;
};

} // namespace ordavo::survey
