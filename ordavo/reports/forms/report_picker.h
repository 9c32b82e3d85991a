#pragma once

#include "ordavo/reports/forms/report_pages.h"
#include "ordavo/reports/forms/report_run.h"
#include "ordavo/ui/work_form.h"

#include <span>

namespace ordavo::reports {

/// It may ask the auditor, and throws when its rows cannot be prepared.
using Produce = std::function<void(const ReportRun&)>;

/// What a ticked box produces.
struct Report {
    QString choice;
    Produce produce;
};

/// A box that makes a letter.
struct Document {
    QString choice;
    QString dotName;
};

/// The base of the report pickers: pages of check boxes over Preview, Print, Prompt and Close.
class ReportPicker : public WorkForm {
protected:
    ReportPicker(const Opening& opening, const QString& caption, const std::vector<ReportPage>& pages);

    /// Puts out what is ticked, by means of the next two.
    virtual void printreport(const ReportRun& run) = 0;

    /// In the order given. One that fails is named by its box's caption, and the others go on.
    void produceTicked(const ReportRun& run, std::span<const Report> reports);
    /// Saves and lists the documents, then opens them; it never prints one. `data` is called once, if any is ticked.
    void makeTicked(std::span<const Document> documents, const std::function<print::PrintData()>& data);

    ReportPages& pages() const { return *pages_; }

private:
    void run(print::Output output);
    void showProgress(const QString& choice);

    ReportPages* pages_;
    QHash<QString, QString> captions_; ///< By choice.
};

} // namespace ordavo::reports
