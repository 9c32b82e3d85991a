#pragma once

#include "cartavel/mapdata/streets/street_files.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace cartavel {

class CStreetIndexFiles;
class StreetCell;
struct MapDataSet;
struct NameRange;
struct PointFeatureRecord;
struct RoadLinkRecord;
struct StreetHit;

/// The first and third have no meaning here.
struct StreetNameAttributes {
    int first = 0;
    int routeNumber = 0;
    int third = 0;
};

/// The street folder. It is optional: until it is loaded every lookup finds nothing.
class StreetData {
public:
    /// Hears the number of a street tile file that cannot be opened.
    using MissingFileSink = std::function<void(int fileNumber)>;

    explicit StreetData(const MapDataSet& data);
    ~StreetData();

    /// Opens the data set's `StreetPathSetting`, once. False when that names a folder without street data.
    bool LoadStreetData();
    bool streetsLoaded() const { return loaded_; }
    StreetMode streetMode() const { return mode_; }
    const CStreetIndexFiles& indexFiles() const;

    /// Whichever control worked with the streets last.
    std::weak_ptr<const MissingFileSink> eventControl;

    /// Null for a cell without data. The cells used last are kept, and one stays valid for as long as it is held.
    std::shared_ptr<const StreetCell> LoadStreetCell(int cell) const;
    std::shared_ptr<const RoadLinkRecord> linkOf(RoadKey key) const;
    /// The nearest link of the cells that has a name and passes the filter, if it is nearer than `reach` metres.
    std::optional<StreetHit>
    FindNearestStreetLink(std::span<const int> cells, MapPoint point, int reach,
                          const std::function<bool(const RoadLinkRecord&)>& accepts = {}) const;
    std::vector<PointFeatureRecord> pointFeaturesOf(int cell) const;

    /// In mixed case; empty for an id without a name. A state route gets the jurisdiction's code, unless that is 0.
    QString GetStreetName(int nameId, int jurisdiction) const;
    StreetNameAttributes GetStreetNameAttributes(int nameId) const;
    /// The ids of a name, in any case.
    std::optional<NameRange> FindStreetNameRange(const QString& name) const;

private:
    struct Files;

    std::optional<StreetTileIndexEntry> FindStreetCell(int cell) const;
    QString folderOfTileFile(int fileNumber) const;
    std::optional<QByteArray> readBlock(const StreetTileIndexEntry& entry) const;

    const MapDataSet& data_;
    bool loaded_ = false;
    StreetMode mode_ = legacyStreets;
    std::unique_ptr<Files> files_;
};

} // namespace cartavel
