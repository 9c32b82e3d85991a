#pragma once

#include "ordavo/ui/arrange.h"

#include <QMap>

namespace ordavo::reports {

struct ReportBox {
    QString caption;
    QString choice;         ///< "report9"; also the box's object name.
    bool hidden = false;    ///< Only "Select All" can tick it.
    bool selectable = true; ///< Whether "Select All" and "Unselect All" reach it.
    bool tabStop = true;
};

struct ReportPage {
    QString caption;
    std::vector<ReportBox> boxes;
    bool hasSelectButtons = true;
    QString note;
    bool enabled = true;
};

/// The pages "Pre Audit", "Workpapers" and "End of Audit", from which a picker makes its own.
std::vector<ReportPage> standardReportPages();

/// The page frame `ifta_prnt`: a check box for each report, all unticked at first.
class ReportPages : public Pages {
public:
    ReportPages(WorkForm& form, const std::vector<ReportPage>& pages = standardReportPages());

    bool isTicked(const QString& choice) const { return ticks_.contains(choice) && ticks_.at(choice); }

private:
    QLayout* boxesOf(const ReportPage& page);
    QLayout* footOf(const ReportPage& page);

    WorkForm& form_;
    std::map<QString, bool> ticks_;
};

} // namespace ordavo::reports
