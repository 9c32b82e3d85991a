/*
 * Lets the auditor enter, browse and change an audit's trips, with the details on one page and a
 * list on the other, both over the cursor rows_. Leaving a field runs the checks and measurements
 * that depend on it, and the jurisdiction rows follow when the trip is stored. remembered_ holds
 * the trip to compare with: the one a new trip continues from, or the edited one as it was before.
 * Miles can come from outside programs through import_, or from a map that stays open beside the
 * form and reports back through its accepted signal and the context's ggomiles flag.
 */
#include "ordavo/survey/forms/trips/trip_form.h"

#include "ordavo/survey/forms/directions_box.h"
#include "ordavo/survey/forms/sheets.h"
#include "ordavo/survey/quarter_lines.h"
#include "ordavo/survey/trip_miles.h"
#include "ordavo/survey/trips.h"
#include "ordavo/survey/unit_order.h"
#include "ordavo/ui/grid/grid.h"

namespace ordavo::survey {
namespace {

constexpr auto odometerMask = "9,999,999";
/// Miles and gaps, which may fall below zero where readings do not.
constexpr auto milesAndGapsMask = "-9,999,999";

} // namespace

TripForm::TripForm(const Opening& opening)
    : SurveyForm(opening, "Ordavo - Trip Survey", "v_if_mlsrv"), remembered_(Store::create("if_mlsrv")),
      import_(*this, rows_) {
    setFixedToContents();
    auto* pages = new Pages(*this);
    pages->addPage(
        "Survey Details",
        {row({{tripFields(), 1}, odometerFields(), gapFields()}), {row({{routePages(), 1}, tripCommands()}), 1}},
        [this] { showDetailsPage(); });
    QWidget* list = tripList();
    pages->addPage("List of Trips", {{list, 1}, row({countBox(*this, "Trip Count", rows_), stretch})},
                   [=, this] { showListPage(list); });
    arrange(this, {{pages, 1}, surveyCommands(), bar_});
    arrangeSteps();
}

bool TripForm::start() {
    context().ggomiles = false;
    orderBy(tripOrder::samplePeriod);
    // The last trip in order of sample period becomes the current one, and so the one that a new
    // trip continues from.
    rows_.bottom();
    return SurveyForm::start();
}

void TripForm::refreshing() {
    chooseTrip(current(), context());
}

FieldGroup* TripForm::tripFields() {
    auto* group = new FieldGroup(*this, rows_, "Trip");
    fuelType_ = addFuelType(*group);
    addReturnPeriod(*group, "tripqtr").box->onLeave([this] { checkReturnPeriod(); });
    group->box("Sample #", "sampleperiod", "-999")->onLeave([this] { checkSamplePeriod(); });

    auto* firstDay = new TextBox(*this, bindField(rows_, "tripdate"));
    auto* lastDay = new TextBox(*this, bindField(rows_, "tripenddate"));
    // Fills in the first day as the last, so a trip of one day needs no second date. A date that
    // is already there is kept.
    lastDay->onEnter([this] {
        if (current()["tripenddate"].isBlank())
            rows_.set("tripenddate", current().date("tripdate"));
    });
    group->add("Trip Dates", {firstDay, caption("to"), lastDay});
    group->box("Unit Number", "unitno");
    group->box("Trip/Pro No/ Driver Name", "tripno");
    group->box("Depart From", "deppoint");
    group->box("Arrive Point", "arvpoint");
    return group;
}

FieldGroup* TripForm::odometerFields() {
    auto* group = new FieldGroup(*this, rows_, "Miles");
    group->box("Beginning Odometer", "begodom", odometerMask)->onLeave([this] {
        rows_.edit([this](Record& trip) {
            measureElapsedMiles(trip);
            // Merely passing through an old trip's box leaves a gap that was typed or recalculated.
            if (rows_.isAppending() || trip.isChanged("begodom") || trip.isChanged("totgaps"))
                measureGap(trip, rows_.rows());
        });
    });
    // This reading changes the elapsed miles alone. The gap is measured when the beginning
    // odometer is left.
    group->box("Ending Odometer", "endodom", odometerMask)->onLeave([this] { rows_.edit(measureElapsedMiles); });
    group->shown("Elapsed Miles", "missm", odometerMask);
    group->box("Comp. Miles (Rep)", "milesrep", milesAndGapsMask)->tip("Jur Reported Miles Total");
    // Elapsed less reported miles: 1,250 driven against 1,200 reported shows 50 over, and 1,200
    // against 1,250 shows -50, which is short.
    group->shown("Miles Over or Short", difference("missm", "milesrep"), odometerMask);
    group->shown("Jur Aud Miles Applied", "milesaud", odometerMask)
        ->tip("Audited Jurisdiction Miles Applied on Trips Info.");
    return group;
}

FieldGroup* TripForm::gapFields() {
    auto* group = new FieldGroup(*this, rows_, "Odometer Gaps");
    group->box("Total", "totgaps", milesAndGapsMask);
    group->box("Explained", "exgaps", milesAndGapsMask);
    group->box("Unexplained", "unexgaps", milesAndGapsMask);
    group->add({}, rowButton("Recalc. &Gaps", [this] { rows_.updateAll(recalculateGaps); }));
    return group;
}

QWidget* TripForm::routePages() {
    // The query is built by a function so that it takes the key of whichever trip is current when
    // it runs, not of the one that was current when the form was made.
    Cursor& points = openCursor(
        "cvelmora", [this] { return Query("cvelmora").where("tripid", current().keyid()).orderBy("countx"); });
    auto* pointList = new Grid(
        *this, points,
        {{"Leg", "countx", "999"}, {"City", "cityx"}, {"State", "statex"}, {"Zip", "zipx"}, {"Name", "namex"}});
    // Reached by a click but not by Tab, so the keys pass from field to field without stopping in
    // the list. The minimum height keeps the layout from squeezing it below its preferred rows.
    pointList->preferRows(4)->setFocusPolicy(Qt::ClickFocus);
    pointList->setMinimumHeight(pointList->sizeHint().height());

    auto* pages = new Pages(*this);
    const auto addPage = [&](const QString& title, const QString& tip, QWidget* content) {
        pages->setTabToolTip(pages->indexOf(pages->addPage(title, {{content, 1}})), tip);
    };
    addPage("Trip Points", "Trip points entered in Velmora", pointList);
    addPage("Route Detail", "Driver Instructions", new DirectionsBox(*this, bindField(rows_, "drivinst")));
    addPage("Notes", "Trip Notes by the Auditor and PC Miler Trip Points",
            new DirectionsBox(*this, bindField(rows_, "tripdesc")));
    return pages;
}

QLayout* TripForm::tripCommands() {
    auto* printRoute = new CheckBox(*this, bindField(rows_, "accmpg"), "Print Route Detail");
    // The box works without Edit, which is why its change is committed here while browsing; during
    // an edit it waits for Save. Ticking it adds the route to the notes, but clearing it does not
    // take the route out again.
    printRoute->alwaysEnabled()->onChange([this] {
        if (current().flag("accmpg"))
            rows_.edit(appendRouteToNotes);
        commitIfBrowsing();
    });
    Button* cmdVelmora = rowButton("&Velmora ...", [this] { openMap(); })->tip("Route the trip on the map");
    return column(
        {printRoute,
         row({column({cmdVelmora, rowButton("PC*&Miler ...", [this] { import_.bringUp(MilesSource::PcMiler); }),
                      rowButton("MileMa&ker...", [this] { import_.bringUp(MilesSource::MileMaker); })}),
              column({rowButton("Trip Detai&l...", [this] { openForm("if_missm"); }),
                      rowButton("Vie&w Road P...", [this] { openForm("if_roadpbytrip"); }),
                      rowButton("New R&oad P...",
                                [this] {
                                    openForm("if_roadpbytrip", {{"new", true}});
                                })})}),
         stretch});
}

QLayout* TripForm::surveyCommands() {
    // The trips come from the cursor as it stands, the details from the store for the whole audit,
    // whichever trip is current.
    const auto exportTrips = [this] { tripinfo(*this, rows_.rows()); };
    const auto exportDetails = [this] { tripdetail(*this, store().load(ofAudit("if_missm", context().gauditid))); };
    return row({rowButton("Export Trip Info. to Excel...", exportTrips),
                rowButton("Export Details Info. to Excel...", exportDetails),
                rowButton("New Expand - No Odom...", [this] { openForm("if_mlsrv2"); }),
                rowButton("Trip Roll&ups...", [this] { openForm("if_rollup"); }),
                rowButton("Import GPS", [this] { openForm("importgps"); })->tip("Future use with GPS data.")});
}

QWidget* TripForm::tripList() {
    // Makes a heading's click handler that sorts through orderBy(), and so with padded unit
    // numbers. The trip number's heading sets its order on the cursor directly.
    const auto by = [this](std::string_view fields) { return [=, this] { orderBy(fields); }; };
    return new Grid(
        *this, rows_,
        {{.heading = "Unit No.", .field = "unitno", .headingClicked = by(tripOrder::unit)},
         {.heading = "Trip Date", .field = "tripdate", .headingClicked = by(tripOrder::date)},
         {.heading = "Trip No.",
          .field = "tripno",
          .headingClicked = [this] { rows_.setOrder(tripOrder::tripNumber); }},
         {.heading = "Beg. Odom.", .field = "begodom", .mask = odometerMask, .headingClicked = by(tripOrder::odometer)},
         {"End. Odom.", "endodom", odometerMask},
         {"Elapsed Miles", "missm", odometerMask},
         {"Miles Reported", "milesrep", odometerMask},
         differenceColumn("Over/Short", "missm", "milesrep", odometerMask),
         {"UnExp. Gaps", "unexgaps", odometerMask},
         {.heading = "SP", .field = "sampleperiod", .mask = "99", .headingClicked = by(tripOrder::samplePeriod)}});
}

void TripForm::arrangeSteps() {
    // The copies in the jurisdiction rows follow when the trip is stored, so that Undo leaves them as they were.
    rows_.beforeCommit = [this](Record& trip) { fixtripdetail(store(), trip); };
    bar_->whileEditing.closeBox = true;
    bar_->steps.append = [this] { appendTrip(); };
    // For an existing trip the values before the edit are kept for checkSamplePeriod(). For a new
    // one appendTrip() has already set remembered_ to the trip before it, which must not be
    // overwritten with the new row.
    bar_->steps.editingStarted = [this] {
        if (!rows_.isAppending())
            remembered_ = current();
        fuelType_->focus();
    };
    // Undo has three outcomes. Confirmed, the bar goes on and undoes. Declined, the changes are
    // written to the buffer and editing ends. If that writing fails, editing simply continues.
    bar_->steps.mayUndo = [this] {
        if (confirmUndo())
            return true;
        if (writebuffer()) // The changes stay, and are stored when the trip is left.
            bar_->stopEditing();
        return false;
    };
    bar_->steps.confirmDelete = [this] { return confirmDeletionFirmly(); };
    // Goes before the trip itself, because the query for its jurisdiction rows is made from the
    // current trip.
    bar_->steps.beforeDelete = [this] { store().remove(jurisdictionRowsOf(current())); };
}

void TripForm::orderBy(std::string_view fields) {
    orderWithPaddedUnits(rows_, fields);
}

// The current trip must be remembered before append(), as continueFrom() fills the new row from
// it. When there is no trip to continue from, the default fuel type is set instead.
void TripForm::appendTrip() {
    if (rows_.hasCurrent())
        remembered_ = current();
    else
        remembered_.set("fueltype", defaultFuelType);
    rows_.append();
    rows_.edit([this](Record& trip) { continueFrom(trip, remembered_); });
}

// A fault in the period is only pointed out; the value stays and the auditor can go on.
void TripForm::checkReturnPeriod() {
    const QString fault = returnPeriodFault(current().date("tripqtr"), taxpayer(), desktop().today());
    if (!fault.isEmpty())
        warn(fault, pleaseNote);
}

// Points out a sample period left the same although the fuel type or the return period differs
// from the remembered trip. The limit is applied first, so the comparison uses the number that
// will be kept: 120 becomes 99 and matches a remembered 99. Both warnings can appear, one after
// the other.
void TripForm::checkSamplePeriod() {
    limitSamplePeriod();
    if (current()["sampleperiod"] != remembered_["sampleperiod"])
        return;
    if (current().code("fueltype") != remembered_.code("fueltype"))
        warn("Fuel type changed but SP did not?", pleaseNote);
    if (current()["tripqtr"] != remembered_["tripqtr"])
        warn("Return Period changed but SP did not?", pleaseNote);
}

// One map at a time, for one trip. A second call for the same trip brings its map to the front; a
// call for another trip closes the old map first.
void TripForm::openMap() {
    if (map_ && mappedTrip_ == current().keyid()) {
        map_->raise();
        return map_->activateWindow();
    }
    // Closed as rejected, so that accepted is not emitted and returnFromMap() does not run for the
    // trip that is being left.
    if (map_)
        map_->done(Rejected);
    // The codes are run together behind one leading space, so TX and OK become " TXOK".
    context().giftajurs = " " + reportedJurisdictions(store(), context(), current().date("tripqtr")).join(QString());
    context().set("groutestring", current().text("tripdesc").trimmed());
    // Cleared before the map opens, so that a flag left from earlier is not taken for this map's
    // answer.
    context().ggomiles = false;
    if (!openForm("velmoranew"))
        return;
    // Kept because the auditor can move to another trip while the map is open, and returnFromMap()
    // has to find this one again.
    mappedTrip_ = current().keyid();
    // Looked up by object name among this form's children. The last match is taken, as a map
    // closed just above may not have been deleted yet.
    map_ = findChildren<QDialog*>("velmoranew").back();
    map_->activateWindow();
    connect(map_, &QDialog::finished, this, [this] { activateWindow(); });
    // Queued, so that the trip's details open after the map has finished closing and not from
    // within its own signal.
    connect(
        map_, &QDialog::accepted, this, [this] { attempt([this] { returnFromMap(); }); }, Qt::QueuedConnection);
}

void TripForm::returnFromMap() {
    // Reads the flag and clears it in one step, so one return from the map opens the details at
    // most once.
    if (!std::exchange(context().ggomiles, false))
        return;
    refreshform();
    // During an edit the cursor must not be moved to the mapped trip, so the auditor is asked to
    // finish first. If the mapped trip can no longer be found, nothing opens.
    if (isEditing()) {
        notice("Save or undo your changes, then press Trip Detail.");
    } else if (rows_.locate("keyid", mappedTrip_)) {
        refreshform();
        openForm("if_missm");
    }
}

bool TripForm::event(QEvent* event) {
    // The map writes the trip while this form is open beside it.
    if (event->type() == QEvent::WindowActivate && map_ && !store().inTransaction())
        attempt([] {});
    // The base class gets every event, including an activation that has just gone through
    // attempt().
    return SurveyForm::event(event);
}

} // namespace ordavo::survey
