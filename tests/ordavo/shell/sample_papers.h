/*
 * Gives tests a stored sample audit and a tray that collects what is printed. A test calls the
 * print methods first and then looks papers up by name.
 */
#pragma once

#include "ordavo/sample/sample.h"
#include "tests/ordavo/shell/shell_test.h"
#include "tests/ordavo/support/paper_tray.h"

namespace ordavo::shell {

/// The sample audit, with every paper of its report pickers printed into a tray.
class SamplePapers : public ShellTest {
protected:
    SamplePapers() { sample::addSampleAudit(store, context); }

    void printEveryIftaPaper() {
        previewEveryIftaPaper();
        desktop.takeMessages();
    }

    void printEveryIrpPaper() {
        // The answers are lined up before the form opens, in the order in which Preview brings up
        // its windows: one range, then five periods. The dates are wide enough to take in the
        // start of the sample audit.
        inNextWindow([](Driver range) {
            range.enter("gspend", "2");
            range.click("OK");
        });
        for (int paper = 0; paper < 5; ++paper) {
            inNextWindow([](Driver range) {
                range.enter("gperiodbeg", "01012020");
                range.enter("gperiodend", "12312026");
                range.click("OK");
            });
        }
        open("irpreportqz", [](Driver form) {
            for (const char* page : {"Pre-Audit", "Workpapers", "End of Audit"}) {
                form.showPage(page);
                form.click("Select All");
            }
            form.click("Preview");
        });
        desktop.takeMessages();
    }

    // Ignores case and gives the first match, or throws if there is none. The reference points
    // into the tray, so printing more may invalidate it.
    const print::Paper& paper(const QString& name) const {
        const auto found = std::ranges::find_if(tray.papers, [&](const print::Paper& paper) {
            return paper.name().compare(name, Qt::CaseInsensitive) == 0;
        });
        if (found == tray.papers.end())
            throw std::runtime_error("Nothing printed " + name.toStdString());
        return *found;
    }

    PaperTray tray{workspace};
};

} // namespace ordavo::shell
