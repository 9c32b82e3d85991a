/*
 * Puts the report pages into a bare form and checks which boxes the Select All and Unselect All
 * buttons reach. One box is hidden and another is marked as not selectable before the form is
 * registered.
 */
#include "ordavo/reports/forms/report_pages.h"
#include "tests/ordavo/support/form_test.h"

namespace ordavo::reports {
namespace {

class Picker : public WorkForm {
public:
    Picker(const Opening& opening, const std::vector<ReportPage>& pages) : WorkForm(opening, "Picker") {
        arrange(this, {new ReportPages(*this, pages)});
    }
};

using ReportPageFrame = FormTest;

TEST_F(ReportPageFrame, SelectAllReachesItsOwnPagesHiddenBoxesButNotThoseSetApart) {
    std::vector<ReportPage> pages = standardReportPages();
    pages[1].boxes[0].hidden = true;
    pages[1].boxes.push_back({.caption = "Apart", .choice = "apart", .selectable = false});
    workspace.add<Picker>("picker", pages);
    open("picker", [](Driver form) {
        const auto* frame = static_cast<ReportPages*>(form.window().findChild<QTabWidget*>());
        // Gives the choices that are still ticked, in the order of this list, so the result can be
        // compared as one string.
        const auto ticked = [&] {
            QStringList choices = {"report1", "report9", "report22", "apart"};
            choices.removeIf([&](const QString& choice) { return !frame->isTicked(choice); });
            return choices.join(' ');
        };
        form.showPage("Workpapers");
        form.click("Select All");
        form.screenshot("ifta_prnt");
        EXPECT_EQ(ticked(), "report9 report22");
        // Ticked by hand, this box must outlast Unselect All, just as Select All left it alone.
        form.click("Apart");
        form.click("Unselect All");
        EXPECT_EQ(ticked(), "apart");
    });
}

} // namespace
} // namespace ordavo::reports
