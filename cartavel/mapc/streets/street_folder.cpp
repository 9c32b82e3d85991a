/*
 * Turns streets, water, areas and point features into the bytes of a street folder, all held in
 * memory. `StreetEncoder` does the work in its constructor: it numbers the names and cities, then
 * puts each item into the block of its map cell, and `files` only lays the result out. The
 * numbering must come first, because links store ids and the ids follow from the complete sorted
 * set. Sorted maps and sets fix the order of names, cities, cells and index entries.
 */
#include "cartavel/mapc/streets/street_folder.h"

#include "cartavel/mapc/shapes.h"
#include "cartavel/mapdata/codec/text.h"
#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/jurisdictions.h"
#include "cartavel/mapdata/streets/street_cells.h"
#include "cartavel/mapdata/streets/street_index_files.h"
#include "cartavel/mapdata/streets/street_words.h"

#include <numeric>
#include <ranges>
#include <set>
#include <stdexcept>

namespace cartavel::mapc {

namespace {

/// Pairs of key and value.
using Index = std::set<std::pair<int, int>>;

QByteArray encodeIndex(const Index& index) {
    ByteWriter out;
    for (const auto& [key, value] : index)
        out.i32(key).i32(value);
    return out.data();
}

Box boxOfCell(int cell) {
    // `StreetCellCorner` gives the corner with the largest x and the smallest y, so the cell runs
    // from there towards smaller x and larger y.
    const MapPoint corner = StreetCellCorner(cell);
    return {{corner.x - streetCellMetres, corner.y}, {corner.x, corner.y + streetCellMetres}};
}

int cellOf(MapPoint point) {
    const int cell = StreetCellOf(point);
    if (cell < 1 || !boxOfCell(cell).contains(point))
        throw CompileError("A street lies outside the map.");
    return cell;
}

int cellOf(Polyline line) {
    return cellOf(pointAlongLine(line, polylineLength(line) / 2));
}

/// Two links that meet in the middle of this one and share its house numbers.
std::array<RoadLinkRecord, 2> halvesOf(const RoadLinkRecord& link) {
    const MapPoint middle = pointAlongLine(link.points, polylineLength(link.points) / 2);
    // `kept` counts the points that stay before the middle. With points at 0, 10 and 40 m the
    // middle is at 20, `kept` ends at 2, and the halves are 0, 10, 20 and 20, 40. The loop's bound
    // leaves the last point to the second half, whatever rounding does.
    int kept = 1;
    for (double left = polylineLength(link.points) / 2; kept + 1 < std::ssize(link.points); ++kept) {
        left -= distanceBetween(link.points[kept - 1], link.points[kept]);
        if (left <= 0)
            break;
    }
    std::array halves{link, link};
    auto& [first, second] = halves;
    first.points.resize(kept);
    first.points.push_back(middle);
    second.points.erase(second.points.begin(), second.points.begin() + kept);
    second.points.insert(second.points.begin(), middle);
    // Numbers 101 to 199 become 101 to 150 and 151 to 199; 199 down to 101 become 199 to 150 and
    // 149 to 101. Equal ends, such as 0 and 0, stay equal.
    first.addressTo = std::midpoint(link.addressFrom, link.addressTo);
    second.addressFrom = first.addressTo + (link.addressTo > first.addressTo) - (link.addressTo < first.addressTo);
    // The cut is a new point, so it must not carry the node id of either end of the link.
    first.toNode = second.fromNode = 0;
    // Both halves meet at the level where the link began, which leaves any change of level to the
    // second half.
    first.toLevel = second.fromLevel;
    return halves;
}

/// Split as the geocoder will split what is typed, so that a street is found by the name it was given.
AddressLine storedName(const QString& name, int jurisdiction, StreetMode mode) {
    // The house number keeps the 5 of "5 MILE RD" from being taken for one.
    AddressLine parts = ParseAddressLine("1 " + name, mode);
    if (parts.streetName.isEmpty())
        parts = {.streetName = name};
    if (parts.streetName.startsWith(GetStateAbbreviation(jurisdiction)))
        parts.streetName = withJurisdictionPlaceholder(parts.streetName);
    // Cut to the width of the names file, so that names alike in their stored part share one id.
    parts.streetName = parts.streetName.left(streetNameBytes).trimmed();
    return parts;
}

class StreetEncoder {
public:
    StreetEncoder(const StreetContent& content, StreetMode mode) : mode_(mode), fileNames_(mode) {
        numberNames(content.streets);
        for (const SourceStreet& street : content.streets)
            addLink(namedLink(street));
        addWater(content);
        // An area off the map is refused in either mode, because its cell is worked out before the
        // mode is asked.
        for (const StreetAreaRecord& area : content.areas)
            if (const int cell = cellOf(area.labelPoint); mode == routableStreets)
                area.encode(blocks_[cell].areas, StreetCellCorner(cell));
        for (const PointFeatureRecord& feature : content.features)
            feature.encode(features_[cellOf(feature.position)], StreetCellCorner(cellOf(feature.position)));
    }

    Files files() const {
        Files files{{fileNames_.zipIndex(), encodeIndex(zipCells_)}, {fileNames_.cityIndex(), encodeIndex(cityCells_)}};
        addNameFiles(files);
        addCityFiles(files);
        addTileFiles(files);
        addFeatureFiles(files);
        return files;
    }

private:
    struct Block {
        ByteWriter shapes;
        ByteWriter links;
        ByteWriter areas;
    };

    // Cities of one jurisdiction whose names agree in the stored part count as one.
    static std::pair<int, QString> cityOf(const SourceStreet& street) {
        return {street.link.jurisdiction, street.city.left(cityNameBytes).trimmed()};
    }

    /// Ids follow the sorted names.
    void numberNames(const std::vector<SourceStreet>& streets) {
        // This pass only collects the keys, with id 0. Once the set is complete, "ELM", "MAIN" and
        // "OAK" get 1, 2 and 3 in whatever order they came, and 0 stays free for no name or no
        // city.
        for (const SourceStreet& street : streets) {
            for (const QString& name : street.names)
                nameIds_[storedName(name, street.link.jurisdiction, mode_).streetName];
            if (!street.city.isEmpty())
                cityIds_[cityOf(street)];
        }
        const auto number = [](auto& ids) {
            int next = 0;
            for (int& id : ids | std::views::values)
                id = ++next;
        };
        number(nameIds_);
        number(cityIds_);
        // Larger ids would give two cities one key.
        if (mode_ == plainStreets && std::ssize(cityIds_) >= cityIdsPerJurisdiction)
            throw std::out_of_range("there are more than 99,999 cities");
    }

    RoadLinkRecord namedLink(const SourceStreet& street) const {
        RoadLinkRecord link = street.link;
        link.cityId = street.city.isEmpty() ? 0 : cityIds_.at(cityOf(street));
        // A `nameId` that is still 0 marks the first name, the only one to set the link's
        // directions and street type. Later names add just their id to the aliases.
        for (const QString& name : street.names) {
            const AddressLine parts = storedName(name, link.jurisdiction, mode_);
            if (link.nameId != 0) {
                link.aliases.push_back({nameIds_.at(parts.streetName)});
                continue;
            }
            link.nameId = nameIds_.at(parts.streetName);
            link.prefixDirection = parts.prefixDirection;
            link.streetType = parts.streetType;
            link.suffixDirection = parts.suffixDirection;
        }
        return link;
    }

    /// One that reaches too far out of its cell is stored in pieces.
    void addLink(const RoadLinkRecord& link) {
        const int cell = cellOf(link.points);
        const Box room = boxOfCell(cell).grown(streetOverhangMetres);
        // No point of a link is further from its middle than half its length, so the halving ends
        // at the latest when a piece is about twice the overhang long. Each half finds its cell
        // anew, from its own middle.
        if (!std::ranges::all_of(link.points, std::bind_front(&Box::contains, &room))) {
            for (const RoadLinkRecord& half : halvesOf(link))
                addLink(half);
            return;
        }
        link.encode(blocks_[cell].links, StreetCellCorner(cell), mode_);
        if (link.zip != 0)
            zipCells_.emplace(link.zip, cell);
        if (link.cityId != 0)
            cityCells_.emplace(cityKeyOf(link.cityId, link.jurisdiction, mode_), cell);
    }

    void addWater(const StreetContent& content) {
        // The boxes around the lines pick the cells, so a cell may turn out to hold nothing after
        // clipping. `blocks_[cell]` is reached only for a line that is left, so such a cell gets
        // no block from here.
        std::set<int> cells;
        for (const std::vector<Line>* lines : {&content.streams, &content.lakes})
            for (const Line& line : *lines)
                std::ranges::copy(streetCellsIn(Box::around(line)), std::inserter(cells, cells.end()));
        for (const int cell : cells) {
            const auto add = [&](int kind, const std::vector<Line>& lines) {
                for (const Line& line : lines)
                    StreetPolygonRecord{kind, line}.encode(blocks_[cell].shapes, StreetCellCorner(cell));
            };
            // The rings are clipped together, because a ring is an island only in relation to the
            // one around it. Islands come back as holes and are stored as land.
            const Area lakes = areaInside(content.lakes, boxOfCell(cell));
            add(StreetPolygonRecord::water, lakes.outlines);
            add(StreetPolygonRecord::land, lakes.holes);
            add(StreetPolygonRecord::waterLine, linesInside(content.streams, boxOfCell(cell)));
        }
    }

    /// A blank record ends the names. No name has attributes.
    void addNameFiles(Files& files) const {
        QByteArray& names = files[fileNames_.names()];
        // The name with id n is record n - 1, so this must walk the map in the order in which
        // `numberNames` counted.
        for (const QString& name : nameIds_ | std::views::keys)
            names += toNarrowField(name.leftJustified(streetNameBytes), streetNameBytes);
        names += QByteArray(streetNameBytes, ' ');
        files[StreetFileNames::nameAttributes] = {};
    }

    void addCityFiles(Files& files) const {
        ByteWriter list;
        Index records;
        for (const auto& [city, id] : cityIds_) {
            const int key = cityKeyOf(id, city.first, mode_);
            list.bytes(GetStateAbbreviation(city.first).toLatin1())
                .bytes(toNarrowField(city.second, cityNameBytes))
                .i32(key);
            // The index counts records from 0: the city with id 3 is record 2 of the list.
            records.emplace(key, id - 1);
        }
        files[fileNames_.cityNames()] = list.data();
        files[fileNames_.citySearchIndex()] = encodeIndex(records);
    }

    void addTileFiles(Files& files) const {
        constexpr int fileNumber = 1;
        ByteWriter index;
        ByteWriter tiles;
        for (const auto& [cell, block] : blocks_) {
            // Offsets count from 1 and are taken before the block is appended: after a first block
            // of 500 bytes, the next begins at 501. The bytes run shapes, links, areas, although
            // the entry takes the size of the links first.
            StreetTileIndexEntry{cell,
                                 fileNumber,
                                 int(tiles.size()) + 1,
                                 int(block.links.size()),
                                 int(block.shapes.size()),
                                 int(block.areas.size())}
                .write(index, mode_);
            tiles.bytes(block.shapes.data()).bytes(block.links.data()).bytes(block.areas.data());
        }
        files[fileNames_.tileIndex()] = index.data();
        files[fileNames_.tileFile(fileNumber)] = tiles.data();
    }

    void addFeatureFiles(Files& files) const {
        ByteWriter index;
        ByteWriter blocks;
        for (const auto& [cell, block] : features_) {
            index.i32(cell).i32(0).i32(blocks.size() + 1).u32(block.size());
            blocks.bytes(block.data());
        }
        files[StreetFileNames::featureIndex] = index.data();
        files[StreetFileNames::featureBlocks] = blocks.data();
    }

    const StreetMode mode_;
    const StreetFileNames fileNames_;
    std::map<QString, int> nameIds_;
    /// By jurisdiction and name.
    std::map<std::pair<int, QString>, int> cityIds_;
    /// These two by cell.
    std::map<int, Block> blocks_;
    std::map<int, ByteWriter> features_;
    Index zipCells_;
    Index cityCells_;
};

} // namespace

// A value too wide for its field and too many cities both throw `std::out_of_range`, which is a
// `std::logic_error`, so callers have only `CompileError` to handle for them.
Files encodeStreetFiles(const StreetContent& content, StreetMode mode) try {
    return StreetEncoder(content, mode).files();
} catch (const std::logic_error& error) {
    throw CompileError(QString("The streets do not fit the data files: %1").arg(error.what()));
}

} // namespace cartavel::mapc
