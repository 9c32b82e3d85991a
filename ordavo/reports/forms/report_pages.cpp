/*
 * Builds the tabbed pages of report check boxes and keeps which are ticked. The constructor makes
 * a tab for each page from boxesOf, which spreads the visible boxes over columns, and footOf,
 * which adds the note and the select buttons. Check boxes and buttons meet in ticks_, a map by
 * choice, which isTicked reads when a picker produces its reports.
 */
#include "ordavo/reports/forms/report_pages.h"

#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/controls/choice_boxes.h"

namespace ordavo::reports {
namespace {

constexpr int columnCount = 2;

} // namespace

// A choice has meaning only within its own picker: "report6" is the decal reconciliation here but
// another paper in the registration picker.
std::vector<ReportPage> standardReportPages() {
    return {
        {"Pre Audit",
         {{"Engagement Letter", "report1"},
          {"30 Day Waiver", "report2"},
          {"Check List", "report3"},
          {"PreAudit Questionaire", "report4"},
          {"Internal Control Questionaire", "report5"},
          {"Decal Reconciliation", "report6"},
          {"Time Waiver", "report8"}}},
        {"Workpapers",
         {{"List of Reported by Quarter", "report9"},
          {"List of Jurisdiction Reported", "report10"},
          {"Trip Mileage Survey", "report11"},
          {"Gap Miles Survey", "report12"},
          {"Road Fuel Survey", "report15"},
          {"Bulk Fuel Availability", "report16"},
          {"MPG Survey", "report19"},
          {"Summary Tax", "report21"},
          {"Jurisdiction Tax Due", "report22"}}},
        {"End of Audit",
         {{"Audit Jacket", "report23"},
          {"30 Day Letter", "report24"},
          {"Tax Due Schedule", "report25"},
          {"Comments", "report26"},
          {"Audit Data Report", "report27"},
          {"Ending Questionaire", "report28"},
          {"Motor Carrier Refund", "report29"}}},
    };
}

ReportPages::ReportPages(WorkForm& form, const std::vector<ReportPage>& pages) : Pages(form), form_(form) {
    for (const ReportPage& page : pages) {
        addPage(page.caption, {boxesOf(page), stretch, footOf(page)});
        // The page just added is the last one, hence count() - 1.
        setTabEnabled(count() - 1, page.enabled);
    }
}

QLayout* ReportPages::boxesOf(const ReportPage& page) {
    std::vector<ReportBox> shown = page.boxes;
    std::erase_if(shown, [](const ReportBox& box) { return box.hidden; });
    QBoxLayout* columns = row({});
    QBoxLayout* current = nullptr;
    // Rounded up, so the first column takes the odd box: 9 visible boxes give (9 + 1) / 2 = 5,
    // thus 5 and 4. With no visible box this is 0, but then the loop that divides by it does not
    // run.
    const std::size_t perColumn = (shown.size() + columnCount - 1) / columnCount;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        if (index % perColumn == 0)
            columns->addLayout(current = column({stretch}), 1);
        const ReportBox& box = shown[index];
        // Looking up the tick creates it as false. The box stays bound to that entry, which a
        // std::map leaves in place as more are added. Ampersands are doubled because Qt would take
        // a single one as the mark of a shortcut key.
        auto* check = new CheckBox(form_, bindVariable(field::logical(box.choice.toStdString()), ticks_[box.choice]),
                                   QString(box.caption).replace("&", "&&"));
        if (!box.tabStop)
            check->setFocusPolicy(Qt::ClickFocus);
        // The stretch stays last in the column, so the boxes keep their order and sit at the top.
        current->insertWidget(current->count() - 1, check);
    }
    return columns;
}

QLayout* ReportPages::footOf(const ReportPage& page) {
    // The boxes are copied because the buttons act long after the constructor's page list may be
    // gone. The whole list is used and not just the visible boxes, so hidden ones are ticked and
    // unticked too.
    const auto setAll = [this, boxes = page.boxes](bool ticked) {
        for (const ReportBox& box : boxes) {
            if (box.selectable)
                ticks_[box.choice] = ticked;
        }
    };
    if (!page.hasSelectButtons)
        return row({caption(page.note)});
    return row({{caption(page.note), 1},
                new Button(form_, "Select &All", [=] { setAll(true); }),
                new Button(form_, "&Unselect All", [=] { setAll(false); })});
}

} // namespace ordavo::reports
