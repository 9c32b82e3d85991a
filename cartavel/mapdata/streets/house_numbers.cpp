#include "cartavel/mapdata/streets/house_numbers.h"

#include "cartavel/mapdata/geometry/plane.h"

#include <cmath>

namespace cartavel {
namespace {

/// The sum of the segments' lengths, each cut to whole metres.
double wholeMetres(Polyline points) {
    double metres = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        metres += std::trunc(distanceBetween(points[i - 1], points[i]));
    return metres;
}

MapPoint PolylineMidpoint(Polyline points) {
    return pointAlongLine(points, std::trunc((wholeMetres(points) + 1) / 2));
}

} // namespace

MapPoint HouseNumberPoint(int houseNumber, const RoadLinkRecord& link) {
    if (link.addressFrom == link.addressTo || link.points.empty())
        return PolylineMidpoint(link.points);
    const double part = (double(houseNumber) - link.addressFrom) / (double(link.addressTo) - link.addressFrom);
    return part >= 1 ? link.points.back() : pointAlongLine(link.points, wholeMetres(link.points) * part);
}

int HouseNumberAt(const RoadLinkRecord& link, MapPoint point) {
    const Polyline points = link.points;
    const double total = wholeMetres(points);
    if (total == 0)
        return link.addressFrom;
    const int segment = DistanceToPolyline(point, points).segment;
    const double along = wholeMetres(points.first(segment + 1)) + std::trunc(distanceBetween(points[segment], point));
    const int number = int(std::lerp(double(link.addressFrom), double(link.addressTo), std::min(along / total, 1.0)));
    if (number == std::max(link.addressFrom, link.addressTo))
        return number;

    // Positions are cut to whole metres, which must not turn a house's own point into that of the house before it.
    constexpr double samePointMetres = 2;
    const auto metresTo = [&](int house) { return distanceBetween(point, HouseNumberPoint(house, link)); };
    return metresTo(number + 1) < std::min(samePointMetres, metresTo(number)) ? number + 1 : number;
}

} // namespace cartavel
