/*
 * Opens a street folder and answers lookups of cells, links, point features and street names from
 * it. The first mode whose tile index can be read is kept, and with it the file names and entry
 * size that later reads use. A cell is found through its index entry, read as one block from a
 * numbered tile file, decoded, and then kept in a small cache that the link searches share. Names
 * are read by id from a table held in memory, whose sorted order also serves the search by name.
 */
#include "cartavel/mapdata/streets/street_data.h"

#include "cartavel/mapdata/codec/sorted_table.h"
#include "cartavel/mapdata/codec/text.h"
#include "cartavel/mapdata/map_data_set.h"
#include "cartavel/mapdata/streets/street_cell.h"
#include "cartavel/mapdata/streets/street_index_files.h"

#include <list>

namespace cartavel {
namespace {

/// The folder properties make a lone separator of an empty text.
bool isSet(const QString& folder) {
    return folder.size() > 1;
}

/// The cells used last, up to about a hundred megabytes of them.
class RecentCells {
public:
    std::shared_ptr<const StreetCell> find(int number) {
        const auto found = std::ranges::find(cells_, number, &Entry::number);
        if (found == cells_.end())
            return nullptr;
        // Moving the node to the front marks it as used last; splice keeps `found` valid, so it
        // can still be read below.
        cells_.splice(cells_.begin(), cells_, found);
        return found->cell;
    }

    void add(int number, std::shared_ptr<const StreetCell> cell) {
        constexpr std::size_t mostLinks = 500'000;
        constexpr std::size_t mostCells = 256;
        linkCount_ += cell->links().size();
        cells_.push_front({number, std::move(cell)});
        // The cell just added always stays, even when it breaks the link limit alone: one of
        // 600,000 links pushes out the others, and the loop stops at size 1. The limit on cells
        // bounds a run of cells with few links.
        while (cells_.size() > mostCells || (cells_.size() > 1 && linkCount_ > mostLinks)) {
            linkCount_ -= cells_.back().cell->links().size();
            cells_.pop_back();
        }
    }

private:
    struct Entry {
        int number;
        std::shared_ptr<const StreetCell> cell;
    };

    std::list<Entry> cells_;
    std::size_t linkCount_ = 0;
};

} // namespace

struct StreetData::Files {
    QByteArray tileIndex;
    QByteArray names;
    QByteArray nameAttributes;
    CStreetIndexFiles indexFiles;
    CIndexedDataFile iconBlockFile;
    RecentCells recentCells;

    /// The last record of the name file only marks its end.
    int nameCount() const { return int(names.size() / streetNameBytes) - 1; }
};

StreetData::StreetData(const MapDataSet& data) : data_(data), files_(std::make_unique<Files>()) {}

StreetData::~StreetData() = default;

bool StreetData::LoadStreetData() {
    const QString& folder = data_.StreetPathSetting;
    // An unset folder counts as success, though streetsLoaded() stays false. A failed attempt
    // leaves loaded_ false, so a later call tries again.
    if (loaded_ || !isSet(folder))
        return true;
    for (const StreetMode mode : {legacyStreets, plainStreets, routableStreets}) {
        const StreetFileNames names(mode);
        const auto tileIndex = readDataFile(folder, names.tileIndex());
        if (!tileIndex)
            continue;
        mode_ = mode;
        loaded_ = true;
        files_->tileIndex = *tileIndex;
        files_->names = readDataFile(folder, names.names()).value_or(QByteArray());
        files_->nameAttributes = readDataFile(folder, names.nameAttributes).value_or(QByteArray());
        if (files_->nameCount() > 0)
            files_->indexFiles.Open(folder, mode);
        files_->iconBlockFile.Open(dataFilePath(folder, names.featureIndex), dataFilePath(folder, names.featureBlocks));
        break;
    }
    return loaded_;
}

const CStreetIndexFiles& StreetData::indexFiles() const {
    return files_->indexFiles;
}

std::optional<StreetTileIndexEntry> StreetData::FindStreetCell(int cell) const {
    const int entryBytes = StreetTileIndexEntry::bytesIn(mode_);
    const int count = int(files_->tileIndex.size() / entryBytes);
    const auto entryAt = [&](int entry) {
        return StreetTileIndexEntry::read(ByteReader(files_->tileIndex, qint64(entry) * entryBytes), mode_);
    };
    const int found =
        firstNotBefore(0, count, [&](int entry) { return orderInRange(entryAt(entry).cell, cell, cell); });
    return found < count && entryAt(found).cell == cell ? std::optional(entryAt(found)) : std::nullopt;
}

/// A large street set may be spread over three folders.
QString StreetData::folderOfTileFile(int fileNumber) const {
    constexpr int middleFile = 7;
    // With both extra folders set, files up to 6 come from the first and files from 8 on from the
    // second. File 7 stays in the main folder, except in mode 0, where it is in the first.
    if (!isSet(data_.StreetDataPath1Setting) || !isSet(data_.StreetDataPath2Setting) ||
        (fileNumber == middleFile && mode_ != legacyStreets))
        return data_.StreetPathSetting;
    return fileNumber <= middleFile ? data_.StreetDataPath1Setting : data_.StreetDataPath2Setting;
}

std::optional<QByteArray> StreetData::readBlock(const StreetTileIndexEntry& entry) const {
    QFile file(dataFilePath(folderOfTileFile(entry.fileNumber), StreetFileNames(mode_).tileFile(entry.fileNumber)));
    if (!file.open(QIODevice::ReadOnly)) {
        // The control may be gone, and then nothing is reported. The failure is not remembered, so
        // the next request for a cell of this file reports again.
        if (const auto sink = eventControl.lock())
            (*sink)(entry.fileNumber);
        return {};
    }
    // Checked one by one, since a negative length could hide in a positive sum.
    if (std::min({entry.shapeBytes, entry.linkBytes, entry.extraBytes, entry.areaBytes}) < 0)
        return {};
    return readFilePart(file, qint64(entry.blockOffset) - 1,
                        qint64(entry.shapeBytes) + entry.linkBytes + entry.extraBytes + entry.areaBytes);
}

std::shared_ptr<const StreetCell> StreetData::LoadStreetCell(int cell) const {
    const auto entry = cell > 0 ? FindStreetCell(cell) : std::nullopt;
    if (!entry)
        return nullptr;
    if (auto kept = files_->recentCells.find(cell))
        return kept;
    const auto block = readBlock(*entry);
    if (!block)
        return nullptr;
    auto decoded = std::make_shared<const StreetCell>(*entry, bytesOf(*block), mode_);
    files_->recentCells.add(cell, decoded);
    return decoded;
}

std::shared_ptr<const RoadLinkRecord> StreetData::linkOf(RoadKey key) const {
    const auto cell = LoadStreetCell(key.cell);
    const RoadLinkRecord* link = cell ? cell->link(key.id) : nullptr;
    // This pointer shares ownership of the whole cell, so the link stays valid after the cache
    // drops the cell.
    return link ? std::shared_ptr<const RoadLinkRecord>(cell, link) : nullptr;
}

std::optional<StreetHit> StreetData::FindNearestStreetLink(std::span<const int> cells, MapPoint point, int reach,
                                                           const LinkFilter& accepts) const {
    const LinkFilter isCandidate = [&](const RoadLinkRecord& link) {
        return link.nameId != 0 && (!accepts || accepts(link));
    };
    std::optional<StreetHit> best;
    // The best distance so far becomes the reach in the next cell, so a farther hit there cannot
    // replace it.
    for (const int number : cells)
        if (const auto cell = LoadStreetCell(number))
            if (auto hit = cell->nearestLink(point, best ? best->distance : reach, isCandidate))
                best = std::move(hit);
    return best;
}

std::vector<PointFeatureRecord> StreetData::pointFeaturesOf(int cell) const {
    const QByteArray block = files_->iconBlockFile.ReadBlock(cell).value_or(QByteArray());
    ByteReader in(block);
    std::vector<PointFeatureRecord> features;
    for (PointFeatureRecord feature; !in.atEnd() && feature.Decode(in, StreetCellCorner(cell));)
        features.push_back(feature);
    return features;
}

QString StreetData::GetStreetName(int nameId, int jurisdiction) const {
    // Ids count from 1, so the name of id 3 starts at byte 60.
    ByteReader in(files_->names, (qint64(nameId) - 1) * streetNameBytes);
    QString name = ToWideText(in.bytes(streetNameBytes)).trimmed();
    // A stored XX-12 gets the abbreviation in place of its first two letters.
    if (const QLatin1String placeholder(jurisdictionPlaceholder); jurisdiction != 0 && name.startsWith(placeholder))
        name.replace(0, placeholder.size(), GetStateAbbreviation(jurisdiction));
    return MixCase(name.remove(QLatin1String(" ; FRE")));
}

StreetNameAttributes StreetData::GetStreetNameAttributes(int nameId) const {
    constexpr int recordBytes = 4;
    ByteReader in(files_->nameAttributes, (qint64(nameId) - 1) * recordBytes);
    const StreetNameAttributes attributes{in.i16(), std::int8_t(in.u8()), std::int8_t(in.u8())};
    // A record cut short by the end of the file gives the defaults, not a mix of read and missing
    // values.
    return in.ok() ? attributes : StreetNameAttributes();
}

std::optional<NameRange> StreetData::FindStreetNameRange(const QString& name) const {
    const QString wanted = name.toUpper();
    // Jurisdiction 0 leaves the placeholder in place, so names compare as they are stored and
    // sorted; the capitals undo the mixed case.
    const auto order = [&](int nameId) { return GetStreetName(nameId, 0).toUpper().compare(wanted); };
    // A file of 90 bytes has three records, so ids 1 and 2 are names and the end is 3.
    const int end = files_->nameCount() + 1;
    const int first = firstNotBefore(1, end, order);
    if (wanted.isEmpty() || first >= end || order(first) != 0)
        return {};
    int last = first;
    while (order(last + 1) == 0)
        ++last;
    return NameRange{first, last};
}

} // namespace cartavel
