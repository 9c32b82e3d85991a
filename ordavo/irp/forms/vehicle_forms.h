#pragma once

#include "ordavo/ui/work_form.h"

class QPushButton;

namespace ordavo {
class Editor;
class Grid;
} // namespace ordavo

namespace ordavo::irp {

/// The audit's vehicles, and the penalty on those that ran without being registered.
class VehiclesForm : public WorkForm {
public:
    explicit VehiclesForm(const Opening& opening);

private:
    const Record& vehicle() const { return vehicles_.current(); }
    Grid* vehicleList();
    QWidget* vehicleFields();
    QWidget* assessmentFields();
    QLayout* listButtons();
    RecordBar* makeRecordBar();
    void offerRememberedOwner(Editor& owner);
    void assessIfQuartersGiven();
    void expandOrReduce();
    void exportList();

    Cursor& vehicles_;
    QString rememberedOwner_;
    Editor* unit_ = nullptr;
    QWidget* details_ = nullptr;
    QPushButton* expand_ = nullptr;
};

/// Each vehicle's miles in as many periods as there are headings.
class VehicleChartForm : public WorkForm {
public:
    VehicleChartForm(const Opening& opening, const QString& title, const QStringList& headings);

protected:
    bool start() override;

private:
    void addUp();

    Cursor& vehicles_;
    Grid* chart_ = nullptr;
    std::vector<Decimal> totals_;
};

} // namespace ordavo::irp
