/*
 * Keeps the position and size of the map window, and changes them on zooming, panning and
 * scrolling. The position is held twice, as a centre in microdegrees and as the north-west corner
 * x0, y0 in plane metres. placeAround derives the corner from a centre and centreOnEdges goes the
 * other way, so whatever moves one must bring the other along. setWidth is the base of the size
 * changes and leaves the corner alone. RefreshView then enforces the limits and renews the
 * reprojection and the display level.
 */
#include "cartavel/mapwnd/view/map_view.h"

#include "cartavel/mapwnd/display_settings.h"
#include "cartavel/mapwnd/view/display_level.h"

#include <QRect>

#include <algorithm>

namespace cartavel {
namespace {

constexpr int widestView = planeLimits.right - planeLimits.left;
constexpr int tallestView = planeLimits.top - planeLimits.bottom;
constexpr int startingMiles = 3000;

/// Truncated, and small enough that sums of a few such values stay within an int.
int wholeMetres(double metres) {
    constexpr double farthest = 500'000'000;
    // NaN is tested first because clamping would let it through, and clamping comes before the
    // cast because converting a double that is out of range is undefined.
    return std::isnan(metres) ? 0 : int(std::clamp(metres, -farthest, farthest));
}

/// Signs of x and y.
QPoint headingOf(Compass direction) {
    // Indexed by the value of the direction, so the order must stay that of Compass. Plane y grows
    // northwards.
    constexpr QPoint headings[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    return headings[int(direction)];
}

} // namespace

// Keeps only the address of the settings, which must outlive the view.
MapView::MapView(const DisplaySettings& settings) : settings_(&settings), level_(continentLevel) {
    SetScaleFactor(startingMiles);
}

bool MapView::showsStreets() const {
    return streetsLoaded_ && streetsLoaded_() && settings_->ShowStreets;
}

// Any unit outside the table counts as miles.
int MapView::metresPerUnit() const {
    constexpr std::array perUnit{metresPerMile, metresPerKilometre, 1};
    return units_ >= 0 && units_ < int(perUnit.size()) ? perUnit[units_] : metresPerMile;
}

PlanePoint MapView::planeCentre() const {
    const LatLon centre = MicroDegrees{state_.centreLat, state_.centreLon}.degrees();
    // A centre that cannot be projected falls back to a default PlanePoint.
    return CAlbersProjection().Forward(centre).value_or(PlanePoint());
}

// Height follows from the shape of the window: 8000 metres across 800 by 600 pixels give a height
// of 6000 and 10 metres per pixel. Metres per pixel never go below 1, even if the width does. The
// caller still has to place the corner.
void MapView::setWidth(double metres) {
    storedFactor_.reset();
    state_.width = wholeMetres(metres);
    state_.height = wholeMetres(double(state_.width) * state_.heightPx / state_.widthPx);
    state_.metersPerPixel = std::max(float(double(state_.width) / state_.widthPx), 1.0F);
}

void MapView::placeAround(PlanePoint centre) {
    state_.x0 = wholeMetres(centre.x - state_.width * 0.5);
    state_.y0 = wholeMetres(centre.y + state_.height * 0.5);
}

void MapView::setCentre(MicroDegrees centre) {
    state_.centreLat = centre.latitude;
    state_.centreLon = centre.longitude;
}

// Where the projection has no inverse, the old centre stays.
void MapView::centreOn(PlanePoint centre) {
    if (const std::optional<LatLon> position = CAlbersProjection().Inverse(centre))
        setCentre(MicroDegrees::of(*position));
}

void MapView::centreOnEdges() {
    centreOn(PlanePoint::of({state_.x0 + state_.width / 2, state_.y0 - state_.height / 2}));
}

void MapView::keepInsideNorthWest() {
    state_.x0 = std::max(state_.x0, planeLimits.left);
    state_.y0 = std::min(state_.y0, planeLimits.top);
}

void MapView::computeDisplayLevel() {
    level_ = displayLevelFor(state_.metersPerPixel, settings_->LevelOfDetail, showsStreets());
}

// An empty size is refused because both pixel counts serve as divisors. The width is raised to at
// least one metre per pixel.
void MapView::setPixelSize(QSize size) {
    if (size.isEmpty())
        return;
    state_.widthPx = size.width();
    state_.heightPx = size.height();
    setWidth(std::max(state_.width, state_.widthPx));
    placeAround(planeCentre());
}

// The widest view is one metre over `widestView`, which ZoomOutAt recognises as the end. With
// streets the finest scale is one metre per pixel, otherwise it comes from the settings.
void MapView::applySizeLimits() {
    if (state_.width >= widestView)
        setWidth(widestView + 1);
    state_.height = std::min(state_.height, tallestView + 1);

    const double finest = settings_->MinMetersPerPixel;
    if (showsStreets()) {
        if (state_.width < state_.widthPx || state_.height < state_.heightPx)
            setWidth(state_.widthPx);
    } else if (state_.width <= finest * state_.widthPx || state_.height <= finest * state_.heightPx) {
        setWidth(finest * state_.widthPx + 1);
        // Set apart from the width, since the derived height may fall short. At a finest scale of
        // 10 and 800 by 600 pixels, a width of 8001 gives a height of 6000, which the test above
        // would catch again; this makes it 6001.
        state_.height = wholeMetres(finest * state_.heightPx + 1);
    }
}

void MapView::applyExtentLimits() {
    constexpr ViewRect mapped{-4'647'055, 6'277'065, 3'217'037, -1'587'050};
    const auto limitWidth = [&] {
        if (!(settings_->LimitAltitude & limitEastWest))
            return;
        setWidth(std::min(state_.width, mapped.right - mapped.left));
        // The width has to be cut first, or the upper bound of the clamp could lie below the lower
        // one.
        state_.x0 = std::clamp(state_.x0, mapped.left, mapped.right - state_.width);
    };
    const auto limitHeight = [&] {
        if (!(settings_->LimitAltitude & limitNorthSouth))
            return;
        if (state_.height > mapped.top - mapped.bottom)
            setWidth(double(mapped.top - mapped.bottom) * state_.widthPx / state_.heightPx);
        state_.y0 = std::clamp(state_.y0, mapped.bottom + state_.height, mapped.top);
    };
    // The tighter side goes first. At 800 by 600, a view cut to the full mapped width of 7,864,092
    // is 5,898,069 high, so the height limit then only has to shift it.
    if (state_.heightPx < state_.widthPx) {
        limitWidth();
        limitHeight();
    } else {
        limitHeight();
        limitWidth();
    }
}

void MapView::RefreshView() {
    applySizeLimits();
    placeAround(planeCentre());
    // Taken after the size limits and before the position limits, to tell whether the latter
    // changed anything.
    const ViewState wanted = state_;
    keepInsideNorthWest();
    applyExtentLimits();
    // The way through the edges loses up to a metre, so a centre that no limit has moved is left as it is.
    constexpr int roundingLoss = 2;
    if (std::abs(state_.x0 - wanted.x0) + std::abs(state_.y0 - wanted.y0) > roundingLoss ||
        state_.width != wanted.width) {
        centreOnEdges();
        // Places the corner again from the centre just stored, so that the two agree despite
        // rounding.
        placeAround(planeCentre());
        keepInsideNorthWest();
    }
    // Needs the final centre, so it follows all the limits.
    reprojection_ =
        settings_->Reproject ? projectionAround(MicroDegrees{state_.centreLat, state_.centreLon}.degrees()) : nullptr;
    computeDisplayLevel();
    storedFactor_.reset();
}

PlaneBox MapView::visibleBox() const {
    ViewRect plane{state_.x0, state_.y0, state_.x0 + state_.width, state_.y0 - state_.height};
    if (reprojection_) {
        // Such a view lies askew on the data's plane.
        const CViewTransform view = transform();
        // The middle column is sampled along with the corners because the top and bottom edges can
        // bulge between them.
        for (const int column : {0, state_.widthPx / 2, state_.widthPx}) {
            for (const int row : {0, state_.heightPx}) {
                const MapPoint point = view.ClientToMap({column, row});
                plane = {std::min(plane.left, point.x), std::max(plane.top, point.y), std::max(plane.right, point.x),
                         std::min(plane.bottom, point.y)};
            }
        }
    }
    return {{plane.left, plane.bottom}, {plane.right, plane.top}};
}

std::vector<int> MapView::visibleTiles() const {
    const auto [southWest, northEast] = visibleBox();
    return tilesOf(level_, {southWest.x, northEast.y, northEast.x, southWest.y});
}

// Truncates: in kilometres a width of 2500 metres gives 2, and one of 700 gives 1 instead of 0.
int MapView::ScaleFactor() const {
    if (storedFactor_)
        return *storedFactor_;
    const int factor = state_.width / metresPerUnit();
    return factor == 0 ? 1 : factor;
}

void MapView::SetScaleFactor(int factor) {
    // An unchanged factor must not round the width: 2500 metres already report 2 kilometres, and
    // stay 2500.
    if (factor == ScaleFactor() || (factor <= 0 && ScaleFactor() == 1))
        return;
    setWidth(std::max<double>(double(factor == 0 ? 1 : factor) * metresPerUnit(), state_.widthPx));
    placeAround(planeCentre());
    keepInsideNorthWest();
}

void MapView::storeScaleFactor(int factor) {
    setWidth(double(factor == 0 ? 1 : factor) * metresPerUnit());
    // Must follow setWidth, which clears it. ScaleFactor then reports exactly this number until
    // the width, the units or the view is next renewed.
    storedFactor_ = factor;
}

void MapView::SetScaleUnits(ScaleUnit units) {
    units_ = units;
    storedFactor_.reset();
}

void MapView::Zoom(float factor) {
    setWidth(std::min<double>(double(state_.width) * factor, widestView));
    placeAround(planeCentre());
}

void MapView::ZoomInAt(QPoint pixel) {
    // Converted before the width changes, as the transform depends on the current scale.
    const PlanePoint centre = PlanePoint::of(transform().ClientToMap(pixel));
    centreOn(centre);
    setWidth(std::max(state_.width / 2, state_.widthPx));
    placeAround(centre);
    keepInsideNorthWest();
}

void MapView::ZoomOutAt(QPoint pixel) {
    if (state_.width >= widestView)
        return;
    const PlanePoint centre = PlanePoint::of(transform().ClientToMap(pixel));
    // When doubling would reach the full width, the view jumps to its widest and starts at the
    // western limit. The centre is then taken from the edges, as it may no longer be the clicked
    // point.
    const bool showsAll = 2 * state_.width >= widestView;
    setWidth(showsAll ? widestView + 1 : 2 * state_.width);
    placeAround(centre);
    if (showsAll)
        state_.x0 = planeLimits.left;
    keepInsideNorthWest();
    centreOnEdges();
}

// Accepts corners in any order. A rectangle under 5 units on a side, or with -1 for both left and
// top, leaves the view as it was and returns false.
bool MapView::ZoomToRect(ViewRect rect, RectUnits units) {
    constexpr int smallestSide = 5;
    double width = std::abs(double(rect.right) - rect.left);
    double height = std::abs(double(rect.bottom) - rect.top);
    if ((rect.left == -1 && rect.top == -1) || width < smallestSide || height < smallestSide)
        return false;

    MapPoint centre{int(std::min(rect.left, rect.right) + std::floor(width / 2)),
                    int(std::min(rect.top, rect.bottom) + std::floor(height / 2))};
    if (units == RectUnits::pixels) {
        centre = transform().ClientToMap({centre.x, centre.y});
        width *= state_.metersPerPixel;
        height *= state_.metersPerPixel;
    }
    // Fits the whole rectangle: 1000 by 3000 metres in an 800 by 600 window need a width of 4000,
    // which gives the height of 3000.
    setWidth(std::max(width, height * state_.widthPx / state_.heightPx));
    placeAround(PlanePoint::of(centre));
    centreOn(PlanePoint::of(centre));
    computeDisplayLevel();
    return true;
}

// Moves by a fraction of the view's own size: half of a width of 8000 adds 4000 to x0 when heading
// east. Only the limit on the side it heads for is checked.
void MapView::Pan(Compass direction, float fraction) {
    const QPoint heading = headingOf(direction);
    placeAround(planeCentre());
    state_.x0 += heading.x() * wholeMetres(double(state_.width) * fraction);
    state_.y0 += heading.y() * wholeMetres(double(state_.height) * fraction);
    if (heading.x() != 0)
        state_.x0 = heading.x() > 0 ? std::min(state_.x0, planeLimits.right - state_.width)
                                    : std::max(state_.x0, planeLimits.left);
    if (heading.y() != 0)
        state_.y0 = heading.y() > 0 ? std::min(state_.y0, planeLimits.top)
                                    : std::max(state_.y0, planeLimits.bottom + state_.height);
    // Stores the move in the centre, from which a later placeAround would otherwise undo it.
    centreOnEdges();
}

// Positive metres move the view east or north.
void MapView::scroll(Qt::Orientation axis, int metres) {
    const bool sideways = axis == Qt::Horizontal;
    if (reprojection_) {
        // North is up, so a bar changes only the longitude or only the latitude.
        const int pixels = int(metres / state_.metersPerPixel);
        const QPoint middle(state_.widthPx / 2, state_.heightPx / 2);
        if (const auto position =
                transform().ClientToGeo(middle + (sideways ? QPoint(pixels, 0) : QPoint(0, -pixels)))) {
            const MicroDegrees moved = MicroDegrees::of(*position);
            setCentre({sideways ? state_.centreLat : moved.latitude, sideways ? moved.longitude : state_.centreLon});
        }
        // The reprojection is built around the centre, so it has to be renewed after each move.
        RefreshView();
        return;
    }
    if (sideways)
        state_.x0 = std::min(state_.x0 + metres, planeLimits.right - state_.width);
    else
        state_.y0 = std::max(state_.y0 + metres, planeLimits.bottom + state_.height);
    // The lines above hold the eastern and southern limits, and this adds the other two.
    keepInsideNorthWest();
    centreOnEdges();
}

} // namespace cartavel
