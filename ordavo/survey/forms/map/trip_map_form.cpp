/*
 * Shows one trip on a map, under a line that sums up its unit, number, points and miles. The
 * window owns the cursors for the trip, its points, the map options and a scratch table of miles,
 * and the Create Trip window works on the same data. If the map cannot be started, the window
 * stays usable: the reason stands in place of the summary and the buttons that need a map are off.
 * A click on the map adds a point, and the two Close buttons note in the context where to go next.
 */
#include "ordavo/survey/forms/map/trip_map_form.h"

#include "ordavo/core/error.h"
#include "ordavo/survey/forms/map/create_trip_form.h"
#include "ordavo/survey/forms/map/map_control.h"
#include "ordavo/survey/forms/map/options_form.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/entry_format.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScreen>

namespace ordavo::survey {
namespace {

using Click = MapControl::Click;

// Packs red into the lowest byte, green into the second and blue into the third. (128, 175, 246)
// gives 128 + 175 * 256 + 246 * 65536 = 16166784. Each part must lie between 0 and 255, or it
// would spill into its neighbour.
constexpr int mapColour(int red, int green, int blue) {
    return red | green << 8 | blue << 16;
}

} // namespace

TripMapForm::TripMapForm(const Opening& opening)
    : WorkForm(opening, "Quorvane Interface to Velmora"),
      trip_(openCursor("mappedtrip", Query("if_mlsrv").where("keyid", context().gtripid))),
      points_(openCursor("cvelmora", routePointsOf(context().gauditid, context().gtripid))),
      options_(openCursor("optionstrips", Query("optionstrips"))), miles_(openScratch(milesTable())),
      map_(new MapControl(this)), summary_(new QLabel(this)) {
    setModal(false);
    setMovable(true);
    holdFullFields(); // For the survey too, once its map has been open.
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    summary_->setObjectName("summary");
    summary_->setTextFormat(Qt::PlainText);
    // The label's width hint is ignored, so a long row of points cannot force the window to grow
    // wider.
    summary_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    map_->setMinimumHeight(320);
    arrange(this, {summary_, {map_, 1}, commands()});
    constexpr double shareOfScreen = 0.92;
    resize(screen()->availableSize() * shareOfScreen);

    // A point is added only if the click found a place while Nearest City was chosen. Clicks in
    // junction mode, or on another kind of location, change nothing here.
    connect(map_, &MapControl::ClickOnMap, this, [this](short, int, int, int, int, short locationType, int locationId) {
        constexpr short placeType = 1;
        if (map_->click() == Click::NearestCity && locationType == placeType)
            attempt([&] { addClickedPlace(locationId); });
    });
}

QLayout* TripMapForm::commands() {
    // Read again whenever the buttons are refreshed, because the map is not started until `start`
    // runs, after these buttons are made. Options and both Close buttons do without it.
    const auto hasMap = [this] { return map_->isStarted(); };
    const auto clickButton = [&](const QString& caption, Click click) {
        auto* button = new Button(*this, caption, [this, click] { map_->setClick(click); });
        button->setCheckable(true);
        return button->enabledWhen(hasMap);
    };
    nearestCity_ = clickButton("Left mouse click - Nearest C&ity", Click::NearestCity);
    nearestJunction_ = clickButton("Left mouse click - Nearest &Junction", Click::NearestJunction);
    auto* create = new Button(*this, "Create or &Generate Trip...", [this] { showCreateTrip(); });
    return row({create->enabledWhen(hasMap), new Button(*this, "&Options...", [this] { editOptions(); }), stretch,
                nearestCity_, nearestJunction_, stretch,
                new Button(*this, "Close - To &Survey", [this] { closeTo(false); }),
                new Button(*this, "Close - To &Details", [this] { closeTo(true); })});
}

// The click mode and colours are set before the map is started, but the options and the continent
// need a map that runs. A failed start returns true as well, so the trip can still be seen and
// left by its buttons.
bool TripMapForm::start() {
    // An empty options table gets its first row here, since both `applyOptions` and the options
    // window work on a current row.
    if (!options_.hasCurrent()) {
        options_.append({{"opshowcity", true}, {"opnumcolors", 2}});
        options_.commit();
    }
    map_->setClick(Click::NearestCity);
    map_->put("WaterColor", mapColour(128, 175, 246));
    map_->put("LandColor", mapColour(238, 241, 250));
    try {
        map_->start(workspace());
    } catch (const Error& failure) {
        startFailure_ = failure.message();
        warn("Unable to initialize map control", {});
        return true;
    }
    applyOptions(options_, *map_);
    map_->showContinent();
    return true;
}

void TripMapForm::refreshing() {
    // The check marks follow the map's click mode, not the buttons' own toggling. Pressing the
    // chosen button again would uncheck it, and the refresh sets it back.
    nearestCity_->setChecked(map_->click() == Click::NearestCity);
    nearestJunction_->setChecked(map_->click() == Click::NearestJunction);
    summary_->setText(map_->isStarted() ? summary() : startFailure_);
}

QString TripMapForm::summary() const {
    const Record& trip = trip_.current();
    QStringList parts;
    for (const auto& [label, field] : {std::pair{"Unit ", "unitno"}, {"Trip ", "tripno"}}) {
        if (!trip[field].isBlank())
            parts << label + trip.text(field).trimmed();
    }
    parts << describe(points_.rows(), "  →  ");
    // The miles are shown only while the trip's stored description equals what its present points
    // would give. Once a point is added or changed the two differ, and the old total disappears.
    // The comparison uses the default separator, not the arrows of the display.
    const bool pointsAreRouted = miles_.count() > 0 && trip.text("tripdesc") == describe(points_.rows());
    if (pointsAreRouted) {
        const EntryFormat miles(field::number("totmiles"), "999,999");
        parts << miles.show(sum(miles_.rows(), "totmiles")) + " miles" +
                     (map_->showsStarterMap() ? " (approximate: starter map)" : "");
    }
    // An empty part would leave a stray separator in the line.
    parts.removeAll(QString());
    return parts.join("     |     ");
}

// The window is made once and then kept, so later calls just bring it up again. The cast relies on
// `registerForms` tying "frmCreateTrip" to CreateTripForm.
void TripMapForm::showCreateTrip() {
    if (!createTrip_) {
        createTrip_ = static_cast<CreateTripForm*>(workspace().make("frmCreateTrip", this).release());
        // In the corner, it leaves most of the map free to be clicked.
        constexpr int margin = 12;
        createTrip_->move(map_->mapToGlobal(QPoint(margin, margin)));
    }
    createTrip_->bringUp();
}

void TripMapForm::editOptions() {
    openChild<TripOptionsForm>();
    // The options are applied again however their window was closed, since its changes have
    // already been stored by then.
    if (map_->isStarted())
        applyOptions(options_, *map_);
    if (createTrip_)
        createTrip_->refreshform();
}

// What is being typed in the Create Trip window is written first, because the click changes the
// same points. If that fails, if the location gives no place, or if the auditor declines the
// insertion, the points stay as they are.
void TripMapForm::addClickedPlace(int locationId) {
    const std::optional<Place> place = map_->place(locationId);
    if (!place || (createTrip_ && !createTrip_->writebuffer()))
        return;
    const bool inserts = points_.hasCurrent();
    if (inserts && !confirmInsertion(*this, points_.current()))
        return;
    runAction([&] {
        inserts ? insertPoint(points_, *place) : appendPoint(points_, *place);
        points_.bottom();
    });
}

void TripMapForm::closeTo(bool details) {
    context().ggomiles = details;
    accept();
}

// Accepting and rejecting a dialog both end here, so the Create Trip window goes with the map
// either way. It is finished first, while the cursors it borrows are still in use by this form.
void TripMapForm::done(int result) {
    if (createTrip_) {
        createTrip_->writebuffer();
        createTrip_->done(result);
    }
    WorkForm::done(result);
}

} // namespace ordavo::survey
