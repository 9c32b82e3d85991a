/*
 * Lets the user enter route points and see miles by state in a window floating over the trip map.
 * Text from the city column and from the GPS boxes takes the same path through checklocation,
 * which searches the map, loads the hits into the scratch cursor candidates_ and writes one of
 * them into the current point. The buttons that add, insert or delete points go through
 * changePoints, which runs the change as an action and puts the focus back on the city column.
 * Closing only hides the window, so its points and choices are still there when bringUp shows it
 * again.
 */
#include "ordavo/survey/forms/map/create_trip_form.h"

#include "ordavo/survey/forms/map/map_control.h"
#include "ordavo/survey/forms/map/place_lists.h"
#include "ordavo/survey/forms/map/point_grid.h"
#include "ordavo/survey/forms/map/route_details_form.h"
#include "ordavo/survey/forms/map/trip_map_form.h"
#include "ordavo/survey/forms/survey_form.h"

namespace ordavo::survey {
namespace {

constexpr auto wholeMiles = "999,999";
constexpr int listedRows = 7;

// Runs in the initializer list because mapForm_ is a reference and must be bound there. A null
// parent fails the cast as well and ends in the same exception.
TripMapForm& mapFormOf(const Opening& opening) {
    if (auto* form = dynamic_cast<TripMapForm*>(opening.parent))
        return *form;
    throw std::logic_error("Create Trip is opened from the trip map.");
}

QWidget* hint(const QString& text) {
    auto* label = new QLabel(text);
    label->setToolTip("Adds a Route Point as next cnt");
    return label;
}

} // namespace

bool confirmInsertion(WorkForm& form, const Record& point) {
    return form.confirm("Do you want to insert a leg above this leg - " + point["countx"].toString(), pleaseNote);
}

CreateTripForm::CreateTripForm(const Opening& opening)
    : WorkForm(opening, "Create Trip"), mapForm_(mapFormOf(opening)) {
    // Not modal, so the map stays usable while this window is up.
    setModal(false);
    setMovable(true);
    removeCloseBox();
    setHelpTopic("velmoranew");
    const auto button = [this](const QString& caption, const QString& tip, const Action& action) {
        return (new Button(*this, caption, action))->tip(tip);
    };
    arrange(this, {{row({{pointsPanel(), 3}, {milesPanel(), 2}}), 1},
                   row({button("&Generate Trip", "Creates Map Points and Miles by State", [this] { generateTrip(); }),
                        button("Clear &Trip", "Clears Map and Miles by State", [this] { clearTrip(); }),
                        button("&View Route Details", "Review the Driver Instruction Details",
                               [this] { openChild<RouteDetailsForm>(); }),
                        stretch, new Button(*this, "&Close", [this] { hide(); })})});
}

QWidget* CreateTripForm::pointsPanel() {
    grid_ = new PointGrid(*this, points_, [this] { cityEntered(); });
    grid_->preferRows(listedRows);
    const auto lineTip = "Click on a line, inserts above this line.";
    const auto addLeg = [this] { changePoints([this] { appendPoint(points_); }); };
    return titled(
        "Route Points",
        {hint("You can enter City State or Zip in the column city below.\n"
              "When in the city column, you can add another by using the down arrow."),
         {grid_, 1},
         row({(new Button(*this, "&Add", addLeg))->tip(lineTip),
              (new Button(*this, "&Insert", [this] { insertLeg(); }))->tip(lineTip),
              (new Button(*this, "&Delete", [this] { deleteLeg(); }))->tip("Click on line you want to delete."),
              (new Button(*this, "Delete A&ll", [this] { deleteAllLegs(); }))->tip("Deletes all Route Points")}),
         entryOptions()});
}

FieldGroup* CreateTripForm::entryOptions() {
    entryOptions_ = new FieldGroup(*this);
    clickBox_ = entryOptions_->checkBox({}, bindVariable(field::logical("interactive"), clicksAddPoints_));
    clickBox_->onChange([this] { applyClickChoice(); });
    gpsStart_ = addGpsBox("GPS - Start", "gpsstart");
    entryOptions_->setRowVisible(addGpsBox("GPS - Stop", "gpsstop"), false);
    entryOptions_->nextColumn();
    entryOptions_->checkBox("State Lookup", bindVariable(field::logical("statelookup"), listByState_))
        ->tip("Lists the places found by state");
    entryOptions_->checkBox("Return Truck Stop - No", bindShown(field::logical("truckstop"), [] { return false; }));
    return entryOptions_;
}

TextBox* CreateTripForm::addGpsBox(const QString& label, const std::string& name) {
    TextBox* box = entryOptions_->box(label, bindVariable(field::text(name, 60), gpsText_));
    box->onLeave([this] {
        // Emptied before the search, so leaving the box again finds no text and does not repeat
        // the lookup.
        const QString text = std::exchange(gpsText_, {}).trimmed();
        if (text.isEmpty())
            return;
        // checklocation writes into the current point, so there has to be one.
        if (!points_.hasCurrent())
            appendPoint(points_);
        if (checklocation(text) == Search::Picked)
            moveBelowLastPoint();
        grid_->focusCity();
    });
    return box;
}

QWidget* CreateTripForm::milesPanel() {
    const auto miles = [](const QString& heading, const std::string& field) {
        return Column{.heading = heading, .field = field, .mask = wholeMiles, .width = 6};
    };
    auto* list = new Grid(*this, miles_,
                          {{"Jur", "jur"},
                           miles("Non Toll", "nontollm"),
                           miles("Toll Miles", "tollmiles"),
                           miles("Total Miles", "totmiles")});
    // The totals show members of this form and are not summed from the grid. Code that refills
    // miles_ has to set them too, or the two disagree.
    auto* totals = new FieldGroup(*this);
    totals->shown("Non Toll", bindVariable(field::number("frmnontollmiles"), frmnontollmiles), wholeMiles);
    totals->shown("Toll Miles", bindVariable(field::number("frmtollmiles"), frmtollmiles), wholeMiles);
    totals->shown("Total Miles", bindVariable(field::number("frmtotalmiles"), frmtotalmiles), wholeMiles);
    return titled("Miles by State", {{list->preferRows(listedRows), 1}, row({stretch, totals})});
}

void CreateTripForm::bringUp() {
    show();
    raise();
    activateWindow();
    // An empty list gets a first point, so that there is a row to type in. Going through
    // changePoints also sets the focus, which needs the window to be shown already.
    changePoints([this] {
        if (points_.count() == 0)
            appendPoint(points_);
    });
}

void CreateTripForm::reject() {
    // When writebuffer returns false the window stays open.
    if (writebuffer())
        hide();
}

void CreateTripForm::refreshing() {
    clickBox_->setText(clicksAddPoints_ ? "Interactive click on map - Yes" : "Interactive click on map - No");
    entryOptions_->setRowVisible(gpsStart_, options_.current().flag("opshowgps"));
    grid_->setColumnHidden(grid_->columnOf("zipx"), !options_.current().flag("opshowcity"));
}

void CreateTripForm::hideEvent(QHideEvent* event) {
    WorkForm::hideEvent(event);
    // A map that is itself hidden is left alone.
    if (mapForm_.isVisible())
        mapForm_.activateWindow();
}

void CreateTripForm::changePoints(const Action& change) {
    runAction(change);
    grid_->focusCity();
}

void CreateTripForm::moveBelowLastPoint() {
    points_.bottom();
    grid_->moveDown();
}

void CreateTripForm::applyClickChoice() {
    mapForm_.map().setClick(clicksAddPoints_ ? MapControl::Click::NearestCity : MapControl::Click::NearestRoad);
    mapForm_.refreshform();
}

// With no current point there is nothing to insert above, so a point is appended without asking.
void CreateTripForm::insertLeg() {
    if (!points_.hasCurrent())
        changePoints([this] { appendPoint(points_); });
    else if (confirmInsertion(*this, points_.current()))
        changePoints([this] { insertPoint(points_); });
}

void CreateTripForm::deleteLeg() {
    // Kept by value, because the removal below compares each row with it while the list changes.
    // Matching on the row id takes out this one point even if the route visits the same city
    // twice.
    const Record doomed = points_.current();
    if (!points_.hasCurrent() || !confirm("Do you want to delete this leg " + doomed["countx"].toString(), pleaseNote))
        return;
    changePoints([&] {
        removePoints(points_, [&](const Record& point) { return point.rowId() == doomed.rowId(); });
        moveBelowLastPoint();
    });
}

void CreateTripForm::deleteAllLegs() {
    if (!points_.hasCurrent())
        return;
    const bool confirmed = confirm("Do you want to delete ALL legs ", pleaseNote);
    changePoints([&] {
        // The answer itself is the test: Yes matches each point, No matches none. The append that
        // follows gives an emptied list a row to type in.
        removePoints(points_, [&](const Record&) { return confirmed; });
        appendPoint(points_);
    });
}

void CreateTripForm::cityEntered() {
    // Passing through an empty row must not start a search.
    if (isBlankPoint(points_.current()))
        return;
    const Search outcome = checklocation(placeOf(points_.current()).city);
    applyClickChoice();
    // A city that was not found reopens its cell for correction. A place picked from several goes
    // to the empty point at the end, a single hit moves one row down, and an abandoned pick stays
    // on the row.
    if (outcome == Search::NotFound)
        return grid_->editCity();
    if (outcome == Search::Picked)
        moveBelowLastPoint();
    else if (outcome == Search::Found)
        grid_->moveDown();
    grid_->focusCity();
}

// The outcome tells the caller how the place was settled. One hit is taken without asking and
// gives Found. With four hits the pick list opens, and the row that is current in candidates_ when
// it closes gives Picked. NotFound and Abandoned leave the point as it was.
CreateTripForm::Search CreateTripForm::checklocation(const QString& text) {
    Records hits = candidatesOf(mapForm_.map().search(text));
    if (listByState_)
        sortBy(hits, "statex, cityx");
    candidates_.setRows(std::move(hits));
    // Makes the first hit current, which is the one read below when the pick list is not opened.
    candidates_.top();
    if (candidates_.count() == 0) {
        inform("Location Not Found.", {});
        return Search::NotFound;
    }
    const bool several = candidates_.count() > 1;
    // Both tests are needed: the list can be dismissed, or it can end without a current row.
    if (several && (!openChild<PlaceLookupForm>() || !candidates_.hasCurrent()))
        return Search::Abandoned;
    points_.edit([this](Record& point) { setPlace(point, placeOf(candidates_.current())); });
    points_.commit();
    return several ? Search::Picked : Search::Found;
}

} // namespace ordavo::survey
