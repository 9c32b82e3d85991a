/*
 * Holds two forms over the same vehicle records: an equipment list with details and a penalty
 * calculation, and a chart of miles by quarter or month. In the list form the grid, the fields and
 * the penalty share one cursor, and assessVehicle is run when the inputs of the assessment change.
 * The chart keeps its column totals in a vector of its own, which addUp fills at start and on
 * Refresh Totals. Editing a mileage cell therefore doesn't move the totals until then.
 */
#include "ordavo/irp/forms/vehicle_forms.h"

#include "ordavo/irp/forms/common.h"
#include "ordavo/irp/periods.h"
#include "ordavo/irp/vehicles.h"
#include "ordavo/print/sheets/export.h"
#include "ordavo/store/views.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/field_group.h"
#include "ordavo/ui/controls/spin_box.h"
#include "ordavo/ui/record_bar.h"
#include "ordavo/ui/theme.h"

namespace ordavo::irp {
namespace {

constexpr auto byUnit = "unit_no, last_sry";
constexpr auto weightMask = "-99,999";
constexpr auto feeMask = "-99,999.99";

// Both forms open the vehicles through this, so they start in the same order: by unit, then by
// registration year.
Cursor& openVehicles(WorkForm& form) {
    return form.openCursor("v_trucks", view("v_trucks", form.context()).orderBy(byUnit));
}

/// Downloads give a vehicle that is still in the fleet the deletion date 01/01/1900.
Value deletionDate(const Record& vehicle) {
    // A null date shows as blank, while any other date passes unchanged. Only what is displayed
    // differs; the record keeps 01/01/1900.
    return vehicle.date("datedeleted") == QDate(1900, 1, 1) ? QDate() : vehicle.date("datedeleted");
}

} // namespace

// vehicles_ is declared ahead of rememberedOwner_ and so is ready when the first owner is read
// from it. With no vehicle stored, the taxpayer's name is the first offer.
VehiclesForm::VehiclesForm(const Opening& opening)
    : WorkForm(opening, "Equipment List"), vehicles_(openVehicles(*this)),
      rememberedOwner_(vehicles_.hasCurrent() ? vehicle().text("vehicleowner") : context().gtaxpayername) {
    auto* listPages = new Pages(*this);
    listPages->addPage("  List  ", {{vehicleList(), 1}, listButtons()});

    auto* comments = new FieldGroup(*this, vehicles_, "Comments");
    comments->memo({}, "comments", 2);
    auto* detailPages = new Pages(*this);
    detailPages->addPage("  Equipment Details  ", {vehicleFields(), comments, assessmentFields(), stretch});
    details_ = detailPages;

    const auto action = [this](const QString& text, const Action& work) {
        return (new Button(*this, text, work))->enabledWhen([this] { return !isEditing(); });
    };
    arrange(this, {{row({{listPages, 1}, detailPages}), 1},
                   row({action("Export Trucks &Info. to Excel...", [this] { exportList(); }), stretch,
                        action("Vehicle Charting by &QTR", [this] { openForm("vehchart"); }),
                        action("Vehicle Charting by &Month", [this] { openForm("vehchart12"); })}),
                   makeRecordBar()});
}

Grid* VehiclesForm::vehicleList() {
    auto* list = new Grid(*this, vehicles_,
                          {{.heading = "Unit No.", .field = "unit_no", .order = byUnit},
                           {.heading = "VIN", .field = "vin", .order = "vin, unit_no"},
                           {.heading = "Reg. Yr.", .field = "last_sry", .order = "last_sry, unit_no"},
                           {"Fuel Type", "fueltype"},
                           {"Gross Wt.", "decgrosswt"},
                           {"Axles", "axels"},
                           {"Make", "vehicle_make"},
                           {"Year", "vehicle_year"},
                           {"Date Added", "dateadded"},
                           {.heading = "Date Deleted", .field = "datedeleted", .value = deletionDate}});
    // Beside the details it shows its first columns only.
    list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    list->setMinimumWidth(fontMetrics().averageCharWidth() * 64);
    return list;
}

QLayout* VehiclesForm::listButtons() {
    auto* count = new FieldGroup(*this);
    count->shown("# Records", bindShown(field::number("records"), [this] { return vehicles_.count(); }));
    // Off during an edit, because expanding the list would hide the fields being edited.
    expand_ =
        (new Button(*this, "Expand >", [this] { expandOrReduce(); }))->enabledWhen([this] { return !isEditing(); });
    return row({count, stretch, expand_});
}

QWidget* VehiclesForm::vehicleFields() {
    auto* fields = new FieldGroup(*this, vehicles_);
    unit_ = fields->box("Unit No", "unit_no");
    fields->box("Reg. Year", "last_sry");
    fields->box("Type of Vehicle", "type");
    fields->box("VIN", "vin");
    fields->box("Vehicle Year", "vehicle_year");
    fields->box("Vehicle Make", "vehicle_make");
    offerRememberedOwner(*fields->box("Vehicle Owner", "vehicleowner"));
    fields->list("Fuel type", "fueltype", choicesOf(store().load(view("v_fueltype", context())), "fueltype"))
        ->onEnter([this] {
            // Merely entering a blank field is enough to set Diesel; a fuel type already there is
            // kept.
            if (vehicle()["fueltype"].isBlank())
                vehicles_.set("fueltype", "Diesel");
        });
    ListBox* county =
        fields->list("Tax County", "taxcounty", choicesOf(store().load(view("v_county", context())), "co_name"));
    // The county row is hidden when the owner's state is KQ, in capitals or not, so "kq" hides it
    // too.
    fields->setRowVisible(county, context().gownerstate.toUpper() != "KQ");

    fields->nextColumn();
    fields->box("Date Added", "dateadded");
    Binding deleted = bindField(vehicles_, "datedeleted");
    deleted.get = [this] { return deletionDate(vehicle()); };
    fields->box("Date Deleted", deleted);
    fields->box("Unladen Wt.", "unladenwt", weightMask);
    fields->box("Declared Gross Wt.", "decgrosswt", weightMask);
    fields->box("Declared Combined Gross Wt.", "deccombgw", weightMask);
    fields->box("No of Axles", "axels");
    fields->box("App. License No.", "apportionedlicno");
    return fields;
}

// Saves retyping one owner for many vehicles: a blank owner is filled with the remembered name on
// entry, and a changed one is remembered on leaving. Passing through an unchanged field leaves the
// memory alone.
void VehiclesForm::offerRememberedOwner(Editor& owner) {
    owner.onEnter([this] {
        if (vehicle()["vehicleowner"].isBlank())
            vehicles_.set("vehicleowner", rememberedOwner_);
    });
    owner.onLeave([this] {
        if (vehicle().isChanged("vehicleowner"))
            rememberedOwner_ = vehicle().text("vehicleowner");
    });
}

QWidget* VehiclesForm::assessmentFields() {
    auto* factor = new TextBox(*this, bindField(vehicles_, "audpercent"), "-9.99999");
    factor->onLeave([this] {
        assessIfQuartersGiven();
        vehicles_.commit();
    });
    auto* quarters = new SpinBox(*this, bindField(vehicles_, "audquarters"), 0, quartersInYear);
    quarters->setMinimumWidth(factor->sizeHint().width());
    // Assesses even at 0 quarters, unlike the factor and the fee: going from 2 back to 0 must
    // recalculate, or the penalty for 2 would remain.
    quarters->onChange([this] {
        vehicles_.edit(assessVehicle);
        vehicles_.commit();
    });

    auto* fields = new FieldGroup(*this, vehicles_, "Penalty");
    fields->add("Audited Factor from current year or last year licensed", {factor, caption("Ex. .41234")});
    fields->add("# Qtrs Assessed", {quarters, caption("Ex. 1 to 4")});
    fields->box("Full Fee Amount", "audfullfee", feeMask)->onLeave([this] { assessIfQuartersGiven(); });
    fields->shown("Assessment", "audpenalty", feeMask);
    return fields;
}

void VehiclesForm::assessIfQuartersGiven() {
    // With no quarters given there is nothing to assess, and audpenalty stays as it is.
    if (vehicle().number("audquarters") > 0)
        vehicles_.edit(assessVehicle);
}

RecordBar* VehiclesForm::makeRecordBar() {
    auto* bar = new RecordBar(*this, vehicles_);
    bar->steps.editingStarted = [this] { unit_->focus(); };
    bar->steps.confirmDelete = [this] {
        return confirmDeletion(*this, "Are you sure you want to delete this record ?");
    };
    return bar;
}

void VehiclesForm::expandOrReduce() {
    // If the details are showing, expanding is true: they are hidden, the button turns to Reduce
    // and the record bar goes off, as the fields it edits can't be seen. The next click reverses
    // all three.
    const bool expanding = !details_->isHidden();
    details_->setHidden(expanding);
    expand_->setText(expanding ? "Reduce <" : "Expand >");
    recordBar()->disableaed(expanding);
}

void VehiclesForm::exportList() {
    // The rows are passed as they are, without deletionDate, so a downloaded vehicle that is still
    // in the fleet carries 01/01/1900 here.
    print::exportFields(*this,
                        {"unit_no", "vehicle_year", "vehicle_make", "vin", "type", "axels", "decgrosswt", "fueltype",
                         "dateadded", "datedeleted", "last_sry"},
                        vehicles_.rows(), print::SheetFile::Excel2);
}

VehicleChartForm::VehicleChartForm(const Opening& opening, const QString& title, const QStringList& headings)
    : WorkForm(opening, title), vehicles_(openVehicles(*this)) {
    chart_ = periodGrid(*this, vehicles_, {"Unit No", "unit_no"}, headings);
    // Form values, which follow the rows only when they are refreshed.
    totals_.resize(chart_->columns().size());
    const bool monthly = headings.size() > quartersInYear;
    chart_->totalsIn([&, monthly](int column) {
        const std::string name = chart_->columns()[column].field;
        // With 12 headings a month's total has the narrow mask and ptotal a wider one; with 4
        // headings the widest mask serves every column.
        const QString mask = !monthly ? "-9,999,999,999" : name == "ptotal" ? "-999,999,999" : "-999,999";
        return new OlderTextBox(*this, bindVariable(field::number("total_" + name), totals_[column]), mask,
                                colours::totals);
    });
    auto* refresh = new Button(*this, "&Refresh Totals", [this] {
        // Requery comes first, so that the sums are taken from the fresh rows.
        vehicles_.requery();
        addUp();
        vehicles_.top();
    });
    arrange(this, {{chart_->preferRows(16), 1}, row({refresh, stretch, okButton(*this)})});
}

bool VehicleChartForm::start() {
    addUp();
    return true;
}

void VehicleChartForm::addUp() {
    for (int column = 0; column < int(totals_.size()); ++column) {
        // A position in totals_ equals the grid column, so a column that isn't totalled keeps an
        // unused place.
        if (chart_->columns()[column].total)
            totals_[column] = sum(vehicles_.rows(), chart_->columns()[column].field);
    }
}

} // namespace ordavo::irp
