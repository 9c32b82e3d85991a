/*
 * Drives a press of Preview, Print or Prompt from the button to the finished papers. The button
 * calls run, which builds a ReportRun for that output and hands it to the derived picker's
 * printreport; that in turn calls produceTicked and makeTicked with its tables. Both go through
 * the table, skip what is not ticked, and show the caption as progress before starting each item.
 */
#include "ordavo/reports/forms/report_picker.h"

#include "ordavo/print/word_report.h"
#include "ordavo/ui/controls/button.h"

#include <QLabel>

namespace ordavo::reports {

using print::Output;

ReportPicker::ReportPicker(const Opening& opening, const QString& caption, const std::vector<ReportPage>& pages)
    : WorkForm(opening, caption), pages_(new ReportPages(*this, pages)) {
    removeCloseBox();
    for (const ReportPage& page : pages) {
        // Captions serve for progress and failure messages, so the mark of a required report is
        // dropped: "Exhibit A  *" becomes "Exhibit A". Hidden boxes are included, as Select All
        // can have them produced.
        for (const ReportBox& box : page.boxes)
            captions_.insert(box.choice, QString(box.caption).remove('*').trimmed());
    }
    const auto button = [this](const QString& text, Output output, const QString& tip) {
        return (new Button(*this, text, [this, output] { run(output); }))->tip(tip);
    };
    arrange(this, {{pages_, 1},
                   statusBox(),
                   row({button("Pre&view", Output::Preview, "Show the ticked reports on the screen"),
                        button("&Print", Output::Printer, "Print them on the default printer"),
                        button("Pro&mpt", Output::Prompt, "Choose the printer and the pages first"), stretch,
                        closeButton(*this)})});
}

void ReportPicker::run(Output output) {
    context().gcloseworddocs = true;
    printreport(ReportRun(*this, output));
}

void ReportPicker::showProgress(const QString& choice) {
    statusLine()(captions_.value(choice) + "...");
}

void ReportPicker::produceTicked(const ReportRun& run, std::span<const Report> reports) {
    for (const Report& report : reports) {
        if (!pages_->isTicked(report.choice))
            continue;
        showProgress(report.choice);
        // value returns a copy, and the reference keeps it alive until the end of this pass.
        const QString& title = captions_.value(report.choice);
        print::produce(*this, title, [&] { report.produce(run.titled(title)); });
    }
}

void ReportPicker::makeTicked(std::span<const Document> documents, const std::function<print::PrintData()>& data) {
    print::WordReport word(*this);
    std::optional<print::PrintData> prepared;
    for (const Document& document : documents) {
        if (!pages_->isTicked(document.choice))
            continue;
        showProgress(document.choice);
        print::produce(*this, captions_.value(document.choice), [&] {
            // Prepared at the first ticked letter and inside produce, so a failure here is
            // reported under that letter's caption. The data then stays unset, and the next ticked
            // letter tries again.
            if (!prepared)
                prepared = data();
            word.printreport(print::WordState::Make, document.dotName, *prepared, captions_.value(document.choice));
        });
    }
    // Shows the documents once, after the loop, and not at all if no letter got as far as having
    // its data.
    if (prepared)
        word.printreport(print::WordState::Show);
}

} // namespace ordavo::reports
