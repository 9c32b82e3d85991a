/*
 * Describes an upright rectangle by two opposite corners, on which its overlap and containment
 * tests rest; southWest must not exceed northEast in either coordinate.
 */
#pragma once

#include "cartavel/mapdata/map_point.h"

#include <vector>

namespace cartavel {

/// A rectangle of the plane, edges included.
struct PlaneBox {
    MapPoint southWest;
    MapPoint northEast;

    static PlaneBox around(Polyline points);
    PlaneBox grown(int eastWest, int northSouth) const;
    PlaneBox grown(int metres) const { return grown(metres, metres); }

    bool meets(const PlaneBox& other) const {
        // Boxes that only touch also meet, which lets contains() pass a point as a box of no size.
        return southWest.x <= other.northEast.x && other.southWest.x <= northEast.x &&
               southWest.y <= other.northEast.y && other.southWest.y <= northEast.y;
    }
    bool contains(MapPoint point) const { return meets({point, point}); }
    std::vector<MapPoint> ring() const {
        // Counterclockwise, with the first corner not repeated at the end, as PointInPolygon would
        // need it.
        return {southWest, {northEast.x, southWest.y}, northEast, {southWest.x, northEast.y}};
    }
};

} // namespace cartavel
