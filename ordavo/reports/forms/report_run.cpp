/*
 * Carries one output choice, a title and an optional addition to the data through the production
 * of papers. Copies made by adding and titled share the form, store and context of the first run,
 * so a prompt's answer or a stored bill is seen by them all.
 */
#include "ordavo/reports/forms/report_run.h"

#include "ordavo/store/views.h"
#include "ordavo/ui/work_form.h"

namespace ordavo::reports {

ReportRun::ReportRun(WorkForm& form, print::Output output)
    : form(form), store(form.store()), context(form.context()), output_(output) {}

// Replaces an addition made earlier and does not join the two.
ReportRun ReportRun::adding(std::function<void(print::PrintData&)> more) const {
    ReportRun run = *this;
    run.more_ = std::move(more);
    return run;
}

ReportRun ReportRun::titled(const QString& title) const {
    ReportRun run = *this;
    run.title_ = title;
    return run;
}

// Built anew at each call, so a paper sees what an earlier one has stored.
print::PrintData ReportRun::data() const {
    print::PrintData data = print::dataOf(form);
    if (more_)
        more_(data);
    return data;
}

// Reads the store directly; what adding supplies is not in these rows.
Records ReportRun::rowsOf(std::string_view name) const {
    return store.load(view(name, context));
}

void ReportRun::file(const QString& layout, const print::PrintData& data) const {
    print::PrintReport(form, title_).printFile(layout, output_, data);
}

void ReportRun::stored(const QString& layout, const print::PrintData& data) const {
    print::PrintReport(form, title_).printreport(layout, output_, data);
}

void ReportRun::stampPrintDate() const {
    store.update(view("v_taxpayer", context), {{"printdate", form.desktop().today()}});
}

} // namespace ordavo::reports
