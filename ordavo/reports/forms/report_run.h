#pragma once

#include "ordavo/print/print_report.h"

namespace ordavo {
class Store;
}

namespace ordavo::reports {

/// One press of Preview, Print or Prompt: what a report needs to prepare its rows and put out its layouts. A layout
/// that fails is named to the auditor and skipped.
class ReportRun {
public:
    ReportRun(WorkForm& form, print::Output output);

    WorkForm& form;
    Store& store;
    Context& context;

    /// The same run, in which `more` adds to the data of every paper.
    ReportRun adding(std::function<void(print::PrintData&)> more) const;
    /// The same run, whose papers are named to the auditor by this title when they fail.
    ReportRun titled(const QString& title) const;

    /// What every paper of the audit may read, as it is stored now.
    print::PrintData data() const;
    /// The same, with these rows selected.
    print::PrintData over(const QString& set, Records rows) const { return data().select(set, std::move(rows)); }
    /// The rows of one of the store's views.
    Records rowsOf(std::string_view view) const;

    /// A layout that comes with the program.
    void file(const QString& layout, const print::PrintData& data) const;
    /// A layout of the table `reports`.
    void stored(const QString& layout, const print::PrintData& data) const;

    /// Stores today as the day on which the audit was completed.
    void stampPrintDate() const;

private:
    print::Output output_;
    std::function<void(print::PrintData&)> more_;
    QString title_;
};

} // namespace ordavo::reports
