#pragma once

#include "ordavo/ifta/forms/common.h"
#include "ordavo/ui/preferences.h"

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

/// One jurisdiction's rates over a range of quarters.
class RateTableForm : public StoringForm {
public:
    explicit RateTableForm(const Opening& opening);

private:
    QWidget* selection();

    QString gstcd_;
    QDate gbegdt_ = desktop().today();
    QDate genddt_ = gbegdt_;
};

/// The older table of rates, with a column for each fuel.
class OlderRateTableForm : public WorkForm {
public:
    explicit OlderRateTableForm(const Opening& opening);
};

} // namespace ordavo::ifta
