#pragma once

#include "cartavel/mapdata/streets/street_cells.h"
#include "cartavel/mapdata/streets/street_link.h"
#include "cartavel/mapdata/tiles/street_records.h"

#include <functional>

namespace cartavel {

/// The street-name ids from `first` to `last`.
struct NameRange {
    int first = 0;
    int last = 0;

    bool contains(int nameId) const { return nameId >= first && nameId <= last; }
};

/// A place on a link, and how far it is from a point that was asked about.
struct StreetHit {
    RoadLinkRecord link;
    MapPoint nearest;
    /// Metres.
    int distance = 0;
};

using LinkFilter = std::function<bool(const RoadLinkRecord&)>;

/// One cell's block, decoded. A damaged record ends its section.
class StreetCell {
public:
    /// The block must be as long as the entry says.
    StreetCell(const StreetTileIndexEntry& entry, Bytes block, StreetMode mode);

    const std::vector<StreetPolygonRecord>& polygons() const { return polygons_; }
    const std::vector<StreetAreaRecord>& areas() const { return areas_; }
    /// Shape records too. Every list of links below is in this order.
    const std::vector<RoadLinkRecord>& links() const { return links_; }
    /// Null when the cell has no such link.
    const RoadLinkRecord* link(int linkNumber) const;
    /// The named links that have such a name or alias.
    std::vector<const RoadLinkRecord*> linksNamed(NameRange names) const;
    /// Those whose bounds meet the box.
    std::vector<const RoadLinkRecord*> linksNear(PlaneBox box) const;
    /// The nearest of the links that the filter accepts, if it is nearer than `reach` metres; the first of equals.
    std::optional<StreetHit> nearestLink(MapPoint point, int reach, const LinkFilter& accepts) const;

private:
    void indexLinks();

    std::vector<StreetPolygonRecord> polygons_;
    std::vector<StreetAreaRecord> areas_;
    std::vector<RoadLinkRecord> links_;
    /// By link. Searches read these and touch few of the links themselves.
    std::vector<PlaneBox> bounds_;
    /// Name id and index of the link, sorted.
    std::vector<std::pair<int, int>> byName_;
};

} // namespace cartavel
