// The half of the Create Trip window that turns route points into the trip's miles.

#include "ordavo/core/error.h"
#include "ordavo/survey/forms/map/create_trip_form.h"
#include "ordavo/survey/forms/map/map_control.h"
#include "ordavo/survey/forms/map/mapped_miles.h"
#include "ordavo/survey/forms/map/point_grid.h"
#include "ordavo/survey/forms/map/trip_map_form.h"
#include "ordavo/survey/forms/survey_form.h"

namespace ordavo::survey {

void CreateTripForm::generateTrip() {
    trip_.refresh();
    if (!trip_.hasCurrent())
        return warn("This trip has been deleted from the survey.", pleaseNote);
    if (!settleTypedPoints() || !runAction([this] { removePoints(points_, std::not_fn(isResolved)); }))
        return;
    if (points_.count() == 0) {
        inform("No trip generated, you must have legs.", "Please note...");
        return bringUp();
    }
    points_.top();
    applyClickChoice();

    MapControl& map = mapForm_.map();
    const std::optional<Route> route = routePoints();
    const Records miles = route ? milesByState(store(), trip_.current(), *route) : Records();
    if (route && miles.empty())
        inform("No jurisdiction information to process.", "Please note.");
    if (!miles.empty()) {
        map.FrameTrip();
        map.Refresh();
    }
    // What is shown is what the trip has: a route that was not stored does not stay on the map.
    if (!miles.empty() && storeRoute(*route, miles)) {
        showMiles(miles);
        hide();
        mapForm_.activateWindow();
    } else {
        showMiles({});
        map.ClearTrip();
        map.Refresh();
    }
}

/// Looks up the cities that were typed but not entered. One that stays unknown would silently shorten the trip, so it
/// is left out only if the auditor says so.
bool CreateTripForm::settleTypedPoints() {
    for (int position = 0; position < points_.count(); ++position) {
        const Record point = points_.rows()[position];
        if (isBlankPoint(point) || isResolved(point))
            continue;
        points_.moveTo(position);
        const QString typed = placeOf(point).city;
        if (!mapForm_.map().search(typed).empty())
            checklocation(typed);
        if (isResolved(points_.current()))
            continue;
        constexpr int noButton = 1;
        const QString question =
            QString("Leg %1, %2, has not been found on the map.\nDelete it and generate the trip without it?")
                .arg(point["countx"].toString(), typed);
        if (ask({question, pleaseNote, Message::Icon::Exclamation, Message::Buttons::YesNo, noButton}) != Answer::Yes) {
            grid_->editCity();
            return false;
        }
    }
    return true;
}

std::optional<Route> CreateTripForm::routePoints() {
    try {
        return mapForm_.map().route(points_.rows());
    } catch (const Error& failure) {
        warn(failure.message() + "\nThe trip's miles have not been changed.", pleaseNote);
        return std::nullopt;
    }
}

bool CreateTripForm::storeRoute(const Route& route, const Records& miles) {
    QStringList codes;
    for (const Record& row : miles)
        codes << row.code("jur");
    return storeMappedMiles(*this, trip_, codes, [&](Record& trip) {
        createdetails(store(), trip, points_.rows(), route.directions, miles);
    });
}

void CreateTripForm::showMiles(Records miles) {
    frmnontollmiles = sum(miles, "nontollm");
    frmtollmiles = sum(miles, "tollmiles");
    frmtotalmiles = sum(miles, "totmiles");
    miles_.setRows(std::move(miles));
    miles_.top();
}

void CreateTripForm::clearTrip() {
    miles_.setRows({});
    mapForm_.map().ClearTrip();
    mapForm_.map().showContinent();
    grid_->focusCity();
}

} // namespace ordavo::survey
