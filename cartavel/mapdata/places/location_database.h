#pragma once

#include "cartavel/mapdata/long_search.h"
#include "cartavel/mapdata/places/junction_table.h"
#include "cartavel/mapdata/places/place_file.h"
#include "cartavel/mapdata/places/postal_code_file.h"

namespace cartavel {

struct MapDataSet;

/// Whether a lookup also finds the location's nearest road, which is most of its cost.
enum class Attach { No, Yes };

struct LocationDistance {
    int locationId = 0;
    int metres = 0;

    bool operator==(const LocationDistance&) const = default;
};

/// The gazetteer: turns location ids into records, and finds the places of an area. `LocationSearch` finds by text.
class CLocationDatabase {
public:
    explicit CLocationDatabase(MapDataSet& data) : data_(data) {}

    /// Opens the places, counties, speeds and junctions and sets the data set's `MapDataType`. The first load that
    /// succeeds fixes the folder; later ones only take the Canadian option. False too for a cut junction file, or a
    /// damaged Canadian file while the option is on.
    bool Load(const QString& folder, bool canadianPostalCodes);
    void Close() { places_.reset(); }
    bool IsOpen() const { return places_.has_value(); }
    /// The folder of the first load that succeeded; empty while closed.
    const QString& folder() const { return folder_; }
    /// Sets the Canadian option and, when it is on, opens the Canadian file. Gives the option, which turns off when
    /// the file does not open.
    bool OpenPostalCodeFile(bool canadianPostalCodes);
    bool canadianOption() const { return canadianOption_; }

    /// Null while closed.
    const PlaceFile* places() const { return places_ ? &*places_ : nullptr; }
    const CPostalCodeFile& postalCodes() const { return postalCodes_; }
    const CJunctionTable& junctions() const { return junctions_; }
    int placeCount() const { return places_ ? places_->count() : 0; }

    std::optional<LocationRecord> GetLocation(int locationId, Attach attach) const;
    /// By record number of the place file, which is then also the record's location id.
    std::optional<LocationRecord> GetLocationByRecord(int record, Attach attach) const;
    /// Of a place of the place file.
    std::optional<MapPoint> GetLocationXY(int locationId) const;
    /// In mixed case; empty for a number without a name, one blank for one outside 0 to 3,120.
    QString GetCountyName(int county) const;
    QString FormatPostalCode(int jurisdiction, int zip, int postalForm) const;

    /// Every entry of the zip index, attached; none in data type 0.
    std::vector<LocationRecord> LoadAllLocations(const ProgressSink& progress = {}) const;
    /// In file order. The radius is in tenths of a kilometre.
    std::vector<LocationDistance> FindLocationsInRadius(MapPoint centre, int radius,
                                                        const ProgressSink& progress = {}) const;
    /// Location ids, object by object. The line width is in tenths of a kilometre.
    std::vector<int> FindLocationsInUserDrawnObjects(std::span<const DrawnObjectTest> objects, int lineWidth,
                                                     const ProgressSink& progress = {}) const;

private:
    std::optional<LocationRecord> attached(std::optional<LocationRecord> location, Attach attach) const;

    MapDataSet& data_;
    QString folder_;
    bool canadianOption_ = false;
    std::optional<PlaceFile> places_;
    QStringList countyNames_;
    CPostalCodeFile postalCodes_;
    CJunctionTable junctions_;
};

} // namespace cartavel
