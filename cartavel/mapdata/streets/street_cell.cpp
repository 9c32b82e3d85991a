/*
 * Decodes the block of one street cell into polygons, links and areas, and answers searches over
 * the links by number, name, box and distance. The constructor does all the decoding and then
 * builds two indexes, one of bounds and one of names, which refer to links by their position in
 * the list. The links don't change after that, so the pointers that the searches return stay valid
 * as long as the cell itself.
 */
#include "cartavel/mapdata/streets/street_cell.h"

#include "cartavel/mapdata/geometry/plane.h"

namespace cartavel {

StreetCell::StreetCell(const StreetTileIndexEntry& entry, Bytes block, StreetMode mode) {
    const MapPoint origin = StreetCellCorner(entry.cell);
    ByteReader sections(block);
    // A damaged step can lead off the earth, and would overflow the pixels that it is drawn with.
    constexpr int farthestMetres = 1'000'000;
    const auto isNear = [room = PlaneBox{origin, origin}.grown(farthestMetres)](Polyline points) {
        return std::ranges::all_of(points, [&](MapPoint point) { return room.contains(point); });
    };

    // Each section has its own reader, cut to the length in the entry. A bad record therefore ends
    // only its own section, and the next still starts in the right place.
    ByteReader shapes(sections.bytes(entry.shapeBytes));
    for (StreetPolygonRecord polygon;
         !shapes.atEnd() && polygon.Decode(shapes, origin, mode) && isNear(polygon.points);)
        polygons_.push_back(polygon);

    ByteReader links(sections.bytes(entry.linkBytes));
    RoadKey key{entry.cell, RoadLinkRecord::firstLinkNumber - 1};
    // DecodeRoadLink starts from a blank record, so what a link leaves behind when it is moved is never read.
    // NOLINTNEXTLINE(bugprone-use-after-move)
    for (RoadLinkRecord link; !links.atEnd() && link.DecodeRoadLink(links, origin, key, mode) && isNear(link.points);)
        links_.push_back(std::move(link));
    indexLinks();

    sections.skip(entry.extraBytes);
    ByteReader areas(sections.bytes(entry.areaBytes));
    for (StreetAreaRecord area; !areas.atEnd() && area.Decode(areas, origin, mode) && isNear(area.points);)
        areas_.push_back(area);
}

void StreetCell::indexLinks() {
    for (int index = 0; index < std::ssize(links_); ++index) {
        const RoadLinkRecord& link = links_[index];
        // Added before unnamed links are skipped, so that bounds and links keep the same
        // positions.
        bounds_.push_back(PlaneBox::around(link.points));
        if (link.nameId == 0)
            continue;
        byName_.emplace_back(link.nameId, index);
        for (const StreetAlias& alias : link.aliases)
            byName_.emplace_back(alias.nameId, index);
    }
    std::ranges::sort(byName_);
}

const RoadLinkRecord* StreetCell::link(int linkNumber) const {
    // Link numbers must run without gaps in decoding order, which holds because decoding stops at
    // a bad link instead of skipping it. The 64 bits keep the subtraction from overflowing.
    const qint64 index = qint64(linkNumber) - RoadLinkRecord::firstLinkNumber;
    return index >= 0 && index < std::ssize(links_) ? &links_[index] : nullptr;
}

std::vector<const RoadLinkRecord*> StreetCell::linksNamed(NameRange names) const {
    std::vector<const RoadLinkRecord*> found;
    for (auto entry = std::ranges::lower_bound(byName_, std::pair(names.first, 0));
         entry != byName_.end() && entry->first <= names.last; ++entry)
        found.push_back(&links_[entry->second]);
    // A link with two names in the range is found twice. Sorting the pointers restores the order
    // of the links and puts such repeats side by side for removal.
    std::ranges::sort(found);
    found.erase(std::ranges::unique(found).begin(), found.end());
    return found;
}

std::vector<const RoadLinkRecord*> StreetCell::linksNear(PlaneBox box) const {
    std::vector<const RoadLinkRecord*> found;
    for (std::size_t index = 0; index < bounds_.size(); ++index)
        if (bounds_[index].meets(box))
            found.push_back(&links_[index]);
    return found;
}

std::optional<StreetHit> StreetCell::nearestLink(MapPoint point, int reach, const LinkFilter& accepts) const {
    const RoadLinkRecord* nearest = nullptr;
    PolylineHit best{.distance = reach};
    // The box shrinks with every better hit: after one at 120 m, links whose bounds lie farther
    // off are skipped without measuring them. A later link at 120 m doesn't replace the first.
    PlaneBox within = PlaneBox{point, point}.grown(reach);
    for (std::size_t index = 0; index < bounds_.size(); ++index) {
        if (!bounds_[index].meets(within) || !accepts(links_[index]))
            continue;
        if (const PolylineHit hit = DistanceToPolyline(point, links_[index].points); hit.distance < best.distance) {
            best = hit;
            nearest = &links_[index];
            within = PlaneBox{point, point}.grown(hit.distance);
        }
    }
    // The hit holds a copy of the link, so it may outlive the cell.
    return nearest ? std::optional(StreetHit{*nearest, best.nearest, best.distance}) : std::nullopt;
}

} // namespace cartavel
