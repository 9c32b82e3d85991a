/*
 * Keeps stops in numbered slots, joins them into legs and has the data set's router work out the
 * legs, either one after another or from one search around the first stop. Legs point at the
 * stops, so the methods that change stops go through ClearLegs, which also raises revision_.
 * Calculate drops the legs, lets BuildLegs close the gaps and make new ones, then routes them.
 * Progress handlers run in between and may change the trip, so report compares revision_ before
 * and after, and the routing loops go on only when it answers true.
 */
#include "cartavel/routing/trip/trip.h"

#include "cartavel/routing/data_set.h"

#include <algorithm>
#include <numeric>

namespace cartavel {
namespace {

/// A container can tell: removing one of these slots succeeds even when it is empty.
constexpr int initialSlotCount = 100;

} // namespace

CTrip::CTrip(DataSet& data, ProgressSink progressSink)
    : routeOptions(data.DefaultRouteOptions), data_(data), progressSink_(std::move(progressSink)),
      stops_(initialSlotCount) {}

void CTrip::SetStop(int slot, Stop stop) {
    // size_t(-1) + 1 wraps to 0, so a negative slot would leave the list as it is and then index
    // far outside it.
    if (slot < 0)
        return;
    ClearLegs();
    stops_.resize(std::max(stops_.size(), size_t(slot) + 1));
    stops_[slot] = std::make_unique<Stop>(std::move(stop));
}

Stop* CTrip::GetStop(int slot) const {
    // The cast turns a negative slot into a huge number, so one comparison covers both ends of the
    // range.
    return size_t(slot) < stops_.size() ? stops_[slot].get() : nullptr;
}

Stop* CTrip::GetFirstStop() const {
    const auto first = std::ranges::find_if(stops_, [](const auto& stop) { return stop != nullptr; });
    return first != stops_.end() ? first->get() : nullptr;
}

int CTrip::DeleteStop(int slot) {
    if (size_t(slot) >= stops_.size())
        return 0;
    if (stops_[slot]) {
        ClearLegs();
        stops_[slot].reset();
    }
    return slot;
}

int CTrip::InsertStop(int slot) {
    if (slot < 0)
        return 0;
    ClearLegs();
    // A slot past the end first gets empty ones before it: slot 120 in a list of 100 gives 121
    // slots.
    stops_.resize(std::max(stops_.size(), size_t(slot)));
    stops_.emplace(stops_.begin() + slot);
    return slot;
}

int CTrip::RemoveStop(int slot) {
    if (size_t(slot) >= stops_.size())
        return 0;
    ClearLegs();
    stops_.erase(stops_.begin() + slot);
    return slot;
}

void CTrip::Clear() {
    ClearLegs();
    for (auto& stop : stops_)
        stop.reset();
    customPrices = {};
}

int CTrip::lastStopIndex() const {
    int slot = int(stops_.size()) - 1;
    while (slot >= 0 && !stops_[slot])
        --slot;
    return slot;
}

void CTrip::SetHubMode(bool on) {
    if (std::exchange(hubMode_, on) != on)
        ClearLegs();
}

CLeg* CTrip::GetLeg(int index) {
    return size_t(index) < legs_.size() ? &legs_[index] : nullptr;
}

const CLeg* CTrip::GetLeg(int index) const {
    return size_t(index) < legs_.size() ? &legs_[index] : nullptr;
}

void CTrip::ClearLegs() {
    legs_.clear();
    fuelPlan = {};
    itinerary.stops.clear();
    // Rises even when there were no legs to drop, so report also notices a change made before any
    // were built.
    ++revision_;
    stationIconsDirty = true;
}

// Legs that exist are kept, so a fresh build needs ClearLegs first. Stops in slots 0, 2 and 5 get
// the numbers 1, 3 and 6 and then move to slots 0, 1 and 2. The swap moves the pointers, not the
// stops, so a Stop* from GetStop stays valid.
int CTrip::BuildLegs() {
    if (!legs_.empty())
        return legCount();
    stationIconsDirty = true;
    size_t count = 0;
    for (size_t slot = 0; slot < stops_.size(); ++slot) {
        if (stops_[slot]) {
            stops_[slot]->stopNumber = int(slot) + 1;
            stops_[count++].swap(stops_[slot]);
        }
    }
    // Three stops give the legs 0-1 and 1-2, or 0-1 and 0-2 in hub mode; fewer than two stops give
    // none.
    for (size_t i = 1; i < count; ++i)
        legs_.push_back({stops_[hubMode_ ? 0 : i - 1].get(), stops_[i].get()});
    return legCount();
}

bool CTrip::Calculate() {
    report(Routing, 0, -1, "Generating Legs");
    ClearLegs();
    if (BuildLegs() == 0)
        return end(false, "Failed To Create Legs");
    data_.router.setBordersOpen(routeOptions.OpenBorder);
    return hubMode_ ? routeLegsFromHub() : end(routeLegsInTurn(), "Done Calculating");
}

bool CTrip::CalculateSingleLeg() {
    if (BuildLegs() != 1)
        return legCount() > 1 && Calculate();
    stationIconsDirty = true;
    fuelPlan = {};
    CRouter& router = data_.router;
    // Replaces whatever an earlier calculation left in the router before NeedsOpenBorders gets to
    // see data_.
    router.setBordersOpen(routeOptions.OpenBorder);
    router.setBordersOpen(routeOptions.OpenBorder || legs_[0].NeedsOpenBorders(data_));
    return router.RouteLeg(legs_[0], routeOptions);
}

bool CTrip::routeLegsInTurn() {
    for (int index = 0; index < legCount(); ++index) {
        if (!reportLeg(index))
            return false;
        // Taken only after reportLeg, whose handler may have emptied legs_.
        CLeg& leg = legs_[index];
        const RouteOptions options = optionsOf(leg);
        data_.router.setBordersOpen(leg.NeedsOpenBorders(data_) || options.OpenBorder);
        if (!data_.router.RouteLeg(leg, options))
            return false;
        leg.Finish(*this, data_);
    }
    return true;
}

bool CTrip::routeLegsFromHub() {
    // One search serves all the legs, so a single leg that needs open borders opens them for the
    // rest too.
    if (std::ranges::any_of(legs_, [&](const CLeg& leg) { return leg.NeedsOpenBorders(data_); }))
        data_.router.setBordersOpen(true);
    const auto hub = data_.router.SearchFromStop(*legs_[0].from, optionsOf(legs_[0]));
    if (!hub) {
        ClearLegs();
        return end(false, "Failed To Calculate Hub Graph");
    }
    bool allReached = true;
    for (int index = 0; index < legCount(); ++index) {
        if (!reportLeg(index))
            return end(false, "Done Calculating");
        // A stop that cannot be reached makes the result false, but the legs after it are still
        // read.
        if (hub->ReadLegFromHub(legs_[index]))
            legs_[index].Finish(*this, data_);
        else
            allReached = false;
    }
    return end(allReached, "Done Calculating");
}

RouteOptions CTrip::optionsOf(const CLeg& leg) const {
    return leg.from->legOptions.value_or(routeOptions);
}

bool CTrip::reportLeg(int index) const {
    return report(Routing, index + 1, legCount(), QString("Calculating Leg %1 of %2").arg(index + 1).arg(legCount()));
}

bool CTrip::report(Activity activity, int step, int total, const QString& text) const {
    const unsigned revision = revision_;
    // A handler may route another trip, which must not move this one's borders.
    const bool bordersOpen = data_.router.bordersOpen();
    if (progressSink_)
        progressSink_(activity, step, total, text);
    data_.router.setBordersOpen(bordersOpen);
    return revision == revision_;
}

bool CTrip::end(bool succeeded, const QString& text) const {
    // report stands first so that the event fires after a failure as well.
    return report(Done, 0, -1, text) && succeeded;
}

int CTrip::GetMiles() const {
    return std::accumulate(legs_.begin(), legs_.end(), 0, [](int sum, const CLeg& leg) { return sum + leg.distance; });
}

int CTrip::GetTime() const {
    return std::accumulate(legs_.begin(), legs_.end(), 0, [](int sum, const CLeg& leg) { return sum + leg.time; });
}

FuelTaxMiles CTrip::GetFuelTaxMiles(int column) const {
    FuelTaxMiles miles;
    if (column < 0 || column >= jurisdictionCount)
        return miles;
    for (const CLeg& leg : legs_) {
        miles.nonToll += leg.nonTollMiles[column];
        miles.toll += leg.tollMiles[column];
    }
    miles.total = miles.nonToll + miles.toll;
    return miles;
}

std::optional<MapRect> CTrip::GetExtents(int leg) const {
    if (legs_.empty() || leg >= legCount())
        return std::nullopt;
    std::vector<MapPoint> points;
    for (const CLeg& framed : leg < 0 ? std::span(legs_) : std::span(&legs_[leg], 1)) {
        points.insert(points.end(), {framed.from->position, framed.to->position});
        for (const RouteSegment& segment : framed.segments) {
            // A default MapPoint counts as no position; taken in, it would stretch the frame to
            // that point.
            if (const MapPoint node = data_.map.nodePosition(segment.node); node != MapPoint())
                points.push_back(node);
        }
    }
    const auto [west, east] = std::ranges::minmax(points, {}, &MapPoint::x);
    const auto [south, north] = std::ranges::minmax(points, {}, &MapPoint::y);
    constexpr int marginsPerSide = 15;
    // In 64 bits, since the difference of two ints may not fit in one. A width of 3000 adds 200 on
    // either side, one below 15 adds nothing.
    const qint64 dx = (qint64(east.x) - west.x) / marginsPerSide;
    const qint64 dy = (qint64(north.y) - south.y) / marginsPerSide;
    return MapRect{int(west.x - dx), int(north.y + dy), int(east.x + dx), int(south.y - dy)};
}

} // namespace cartavel
