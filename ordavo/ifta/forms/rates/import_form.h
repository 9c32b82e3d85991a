#pragma once

#include "ordavo/ui/preferences.h"
#include "ordavo/ui/work_form.h"

class QProgressBar;

namespace ordavo::ifta {

/// Brings the clearinghouse's rate file into the tax table.
class RateImportForm : public WorkForm {
public:
    explicit RateImportForm(const Opening& opening);

protected:
    bool start() override;
    bool mayClose() override;

private:
    void chooseFile();
    void importFile(const QString& path, QDate quarterEnd);

    Preferences preferences_{*this, "oUpdateIftaTaxTable"};
    QProgressBar* progress_;
    QLabel* outcome_;
};

} // namespace ordavo::ifta
