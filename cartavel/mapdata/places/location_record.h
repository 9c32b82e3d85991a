#pragma once

#include "cartavel/mapdata/map_point.h"

#include <QString>

namespace cartavel {

/// Location ids share one number space: 0 is a location made from a point, 1 to N a place of the place file, and
/// these are added to the numbers of Canadian places and postal codes (from 1) and of junctions (from 0).
inline constexpr int canadianPlaceIdBase = 1'000'000;
inline constexpr int postalCodeIdBase = 1'100'000;
inline constexpr int junctionIdBase = 2'000'000;

/// The zip of a place that stands for several.
inline constexpr int severalZips = 1;

/// How a Canadian postal code is shown.
inline constexpr int automaticPostalForm = 0;
inline constexpr int fullPostalForm = 1;
inline constexpr int districtPostalForm = 2;

/// Where a location joins the road network. With no road, every id is 0.
struct RoadAttachment {
    RoadKey road;
    NodeKey firstNode;
    NodeKey secondNode;
    /// Tenths of a mile: from the location to the road, and along it to the node.
    int distanceToFirstNode = 0;
    int distanceToSecondNode = 0;
    /// Metres, 65,535 at most.
    int distanceToRoad = 0;

    bool operator==(const RoadAttachment&) const = default;
};

/// Anything that can be routed to or shown: a place, a postal code, a junction or a bare point.
/// What a trip adds to a stop (its number, its highlight, its leg's options and multiplier) is the trip's own.
struct LocationRecord {
    QString name;
    /// The address of a stop that was placed by coordinates.
    QString secondText;
    int jurisdiction = 0;
    int county = 0;
    /// A zip, `severalZips`, a packed Canadian postal code, or 0 for none.
    int zip = 0;
    MapPoint position;
    /// Millionths of a degree; only stops placed by coordinates have them.
    int latitude = 0;
    int longitude = 0;
    /// Both are set in a record that the nearest-road search made from a point.
    bool pointFlag = false;
    bool pointMark = false;
    /// The location is a node of the road network itself.
    bool nodeStop = false;
    RoadAttachment attachment;
    int locationId = 0;
    /// 0 from every lookup; the engine has kinds of its own.
    int kind = 0;
    int postalForm = automaticPostalForm;

    bool operator==(const LocationRecord&) const = default;
};

} // namespace cartavel
