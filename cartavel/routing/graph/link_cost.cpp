/*
 * Prices the links for the search. LinkSearchCost takes the first rule that applies, which is a
 * weight set for the road, then a time table, then the class rule in LinkCost, and multiplies the
 * result by the link's name and hazardous-material factor. update stores these prices as arcs; it
 * must run before arcs or LinkSearchCost is used, since it sets the options and factors that they
 * rest on.
 */
#include "cartavel/routing/graph/link_cost.h"

#include "cartavel/mapdata/roads/road_table.h"

#include <algorithm>

namespace cartavel {
namespace {

constexpr int avoidedFerryFactor = 32;
constexpr int lastResortFactor = 32;
constexpr int offTruckNetworkFactor = 32;

Cost practicalCost(Cost m, int roadClass) {
    switch (roadClass) {
    case TollClass:
    case LimitedAccessClass: return m;
    case MultiLaneClass: return m * 5 / 4;
    case PrimaryClass: return m * 21 / 16;
    case SecondaryClass: return m * 11 / 8;
    case LocalClass: return 3 * m;
    case FerryClass: return 4 * m;
    default: return lastResortFactor * m;
    }
}

Cost interstateCost(Cost m, int roadClass) {
    switch (roadClass) {
    case PrimaryClass: return 2 * m;
    case SecondaryClass: return 3 * m;
    case LocalClass: return 4 * m;
    case FerryClass: return 8 * m;
    default: return practicalCost(m, roadClass);
    }
}

/// The practical factors, but each fraction is cut off by itself.
Cost staaCost(Cost m, int roadClass) {
    // For a length of 10, a primary road costs 10 + 2 + 0 = 12 here, where practicalCost gives 210
    // / 16 = 13.
    switch (roadClass) {
    case PrimaryClass: return m + m / 4 + m / 16;
    case SecondaryClass: return m + m / 4 + m / 8;
    default: return practicalCost(m, roadClass);
    }
}

} // namespace

Cost LinkCost(int length, int roadClass, bool staa, const RouteOptions& options) {
    // The toll doubling is part of m and so reaches the shortest methods too, while the ferry
    // factor does not. An avoided ferry of length 100 costs 4 * 100 * 32 = 12800 under Practical.
    const Cost m = roadClass == TollClass && options.ReduceToll ? 2 * Cost(length) : length;
    const int ferry = roadClass == FerryClass && options.AvoidFerry ? avoidedFerryFactor : 1;
    switch (options.Method) {
    case RoutingMethod::Practical:
    case RoutingMethod::AlternateByTime: return ferry * practicalCost(m, roadClass);
    case RoutingMethod::Interstate: return ferry * interstateCost(m, roadClass);
    case RoutingMethod::Staa: return ferry * staaCost(m, roadClass) * (staa ? 1 : offTruckNetworkFactor);
    case RoutingMethod::Shortest: return roadClass == TruckRestrictedClass ? 8 * m : m;
    case RoutingMethod::ShortestNoTruckRes: return m;
    case RoutingMethod::Alternate: break;
    }
    return 0;
}

void LinkPrices::update(RouteOptions options, bool bordersOpen) {
    options.OpenBorder = false; // It decides no price.
    if (arcs_.empty() || options != options_ || settingsRevision_ != settings_.revision()) {
        options_ = options;
        settingsRevision_ = settings_.revision();
        arcs_.resize(graph_.linkCount + 1);
        factors_.resize(arcs_.size());
        for (int link = 1; link <= graph_.linkCount; ++link) {
            const int road = graph_.linkRoad[link];
            // Must be set before the arc, because LinkSearchCost reads it. The largest product is
            // 2 * 100 = 200, which fits in uint8_t; anything above 255 would wrap.
            factors_[link] = uint8_t(nameFactor(road) * hazMatFactor(road));
            arcs_[link] = {LinkSearchCost(link, 0), targetOf(link, true), graph_.linkLength[link]};
        }
    }
    // Runs on every call, and after the loop above, which treats borders as open. Opening or
    // closing them thus needs no new prices.
    for (const int link : graph_.borderLinks)
        arcs_[link].target = targetOf(link, bordersOpen);
}

// A table at cost 0 has to mean that there is one at every cost, as LinkSearchCost uses the table
// for its own cost without a test.
bool LinkPrices::dependsOnCostSoFar() const {
    return options_.Method == RoutingMethod::AlternateByTime && settings_.timeTable(0);
}

Cost LinkPrices::LinkSearchCost(int link, Cost costSoFar) const {
    const int road = graph_.linkRoad[link];
    // The price of 0 attracts no route, because targetOf leads such a link back to its own node,
    // and the search accepts only a lower cost.
    if (!settings_.isUsable(road))
        return 0;
    const int length = graph_.linkLength[link];
    Cost cost = 0;
    // The cap is applied while the value is still a double, since a large weight could take it
    // past the range of Cost.
    if (const double weight = settings_.roadWeights()[road]; weight > 0)
        cost = Cost(std::min(double(highestCost), length * weight));
    else if (dependsOnCostSoFar())
        cost = std::max((*settings_.timeTable(costSoFar))[road], 0);
    else
        cost = LinkCost(length, GetRoadClass(road, link), graph_.linkStaa[link] & 1, options_);
    return std::min(cost * factors_[link], highestCost);
}

int LinkPrices::GetRoadClass(int road, int link) const {
    const int custom = settings_.customClass(road);
    return uint8_t(custom != 0 ? custom : graph_.linkClass[link]);
}

// Preference works by doubling the rest: 50 on another road costs as much as 100 on a preferred
// one. A road without a record counts as not preferred.
int LinkPrices::nameFactor(int road) const {
    if (settings_.preferredRoadNames().isEmpty())
        return 1;
    const auto record = roads_.GetRoad(RoadKey::national(road));
    const auto isPreferred = [&](const QString& name) { return settings_.MatchesPreferredName(name); };
    return record && std::ranges::any_of(record->Name, isPreferred) ? 1 : 2;
}

// The worst code decides, and factors do not multiply: two unmarked classes give 2, and a single
// restricted class gives 100 whatever the others hold.
int LinkPrices::hazMatFactor(int road) const {
    enum Code { Unmarked, Restricted };
    constexpr int restrictedFactor = 100;
    int factor = 1;
    for (int hazMatClass = 1; hazMatClass <= hazMatClassCount; ++hazMatClass) {
        if (!options_.HazMat[hazMatClass])
            continue;
        const int code = roads_.GetHazmatCode(road, hazMatClass);
        if (code == Restricted)
            return restrictedFactor;
        if (code == Unmarked)
            factor = 2;
    }
    return factor;
}

int LinkPrices::targetOf(int link, bool open) const {
    return open && settings_.isUsable(graph_.linkRoad[link]) ? graph_.linkTarget[link] : graph_.linkSource[link];
}

} // namespace cartavel
