#pragma once

#include "ordavo/ui/work_form.h"

namespace ordavo::survey {

/// Takes in a table of GPS positions for the current trip, and shows it. It makes no miles of them.
class GpsForm : public WorkForm {
public:
    explicit GpsForm(const Opening& opening);

private:
    void importFile();
    void process();
    void showLog(const QString& text);

    QString log_;
};

} // namespace ordavo::survey
