#pragma once

#include "cartavel/mapdata/roads/road_record.h"

#include <QString>

#include <stdexcept>
#include <vector>

namespace cartavel::mapc {

/// Why a map could not be compiled, in words for whoever supplied the input.
class CompileError : public std::runtime_error {
public:
    explicit CompileError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

using Line = std::vector<MapPoint>;

struct Road {
    RoadRecord record;
    /// From the low node to the high node, both included.
    Line shape;
};

/// How the driving directions word a node's name.
enum NodeKind { NearPlace = 0, NameAlone = 3, InPlace = 4 };

/// Node k and road k of the lists, counted from 1, have the id k.
struct Network {
    std::vector<NodeName> nodes;
    std::vector<Road> roads;
};

/// Its texts are in the packed alphabet, and its name is normalised.
struct Place {
    QString name;
    int jurisdiction = 0;
    MapPoint position;
    int zip = 0;
    QString county;
    /// Decides at what scale it is drawn, and which of several places of one name a search finds first.
    int population = 0;
    /// False for the single zips of a town that has a record of its own. They can be found but are not drawn.
    bool principal = true;
};

/// The map's background, which is land wherever nothing else is.
struct Scenery {
    /// Rings. One inside another is an island.
    std::vector<Line> sea;
    std::vector<Line> lakes;
    std::vector<Line> rivers;
    std::vector<Line> borders;
};

/// All that a data folder holds. Place k of the list, counted from 1, has the location id k.
struct MapContent {
    Network network;
    std::vector<Place> places;
    Scenery scenery;
};

} // namespace cartavel::mapc
