/*
 * Turns location ids into records and scans the place file for the places of an area. `Load` opens
 * the place file first, because its data type names the county file and is needed to open the
 * junctions. `GetLocation` chooses the source by the range an id lies in, and `attached` then asks
 * the data set's map for the nearest road. The scans walk record numbers, which start at 1, and
 * turn only the hits into location ids.
 */
#include "cartavel/mapdata/places/location_database.h"

#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/map_data_set.h"
#include "cartavel/mapdata/places/postal_code.h"

namespace cartavel {
namespace {

constexpr int metresPerTenthOfKilometre = 100;
constexpr int zipEntriesPerProgressStep = 100;
/// The scan of one drawn object stops once it has more hits than this.
constexpr std::size_t hitsPerObject = 8000;

int metresOf(int tenthsOfKilometre) {
    // The product is made in 64 bits: 21,474,837 tenths would be 2,147,483,700 metres, more than
    // an int holds. The lower limit is -INT32_MAX, not INT32_MIN, so that the radius search can
    // take the absolute value.
    return int(std::clamp<qint64>(qint64(tenthsOfKilometre) * metresPerTenthOfKilometre, -INT32_MAX, INT32_MAX));
}

} // namespace

bool CLocationDatabase::Load(const QString& folder, bool canadianPostalCodes) {
    // An open place file marks the folder as loaded; a later call goes straight to the postal
    // option until `Close` resets it.
    if (!places_) {
        places_ = PlaceFile::open(folder);
        if (!places_)
            return false;
        folder_ = folder;
        const int dataType = data_.MapDataType = places_->dataType();
        const auto counties = readDataFile(folder, dataType == legacyDataType ? "dataw3" : "dataw3.bin");
        // Counties and speeds are optional: without their files the load goes on, and county names
        // are empty.
        countyNames_ = counties ? decodeCountyFile(bytesOf(*counties)) : QStringList();
        if (const auto speeds = readDataFile(folder, "datawrds"))
            data_.jurisdictions.readRoadSpeeds(bytesOf(*speeds));
        if (!junctions_.Open(folder, dataType)) {
            // Takes back the mark of a loaded folder, so the next call reads the files again.
            places_.reset();
            return false;
        }
    }
    // A damaged file refuses the folder; a missing one only turns the option off.
    return OpenPostalCodeFile(canadianPostalCodes) || !canadianPostalCodes || !postalCodes_.isDamaged();
}

bool CLocationDatabase::OpenPostalCodeFile(bool canadianPostalCodes) {
    // With the option off, the file is not touched: one opened earlier stays open.
    canadianOption_ = canadianPostalCodes && postalCodes_.Open(folder_, data_.MapDataType);
    return canadianOption_;
}

// Takes over only the attachment from the road search; the location keeps its own name, position
// and id. The search gets the region of the location's jurisdiction.
std::optional<LocationRecord> CLocationDatabase::attached(std::optional<LocationRecord> location, Attach attach) const {
    if (location && attach == Attach::Yes) {
        const int region = JurisdictionRegion(location->jurisdiction);
        location->attachment = data_.map.FindNearestRoad(location->position, region).location.attachment;
    }
    return location;
}

std::optional<LocationRecord> CLocationDatabase::GetLocation(int locationId, Attach attach) const {
    // The ranges are tested from the highest base down, since a lower test would also catch the
    // higher ids. Junctions count from 0, hence `>=`; the others count from 1, hence `>`. So
    // 2,000,000 is junction 0, 1,100,005 is postal code 5 and 1,000,007 is Canadian place 7.
    if (locationId >= junctionIdBase)
        return attached(junctions_.GetJunctionLocation(locationId, data_.map), attach);
    if (locationId > postalCodeIdBase)
        return attached(postalCodes_.GetPostalCode(locationId - postalCodeIdBase), attach);
    if (locationId > canadianPlaceIdBase)
        return attached(postalCodes_.GetPlace(locationId - canadianPlaceIdBase), attach);
    auto place = places_ ? GetLocationByRecord(places_->FindRecordById(locationId), attach) : std::nullopt;
    // `GetLocationByRecord` has put the record number here, so the id that was asked for is put
    // back.
    if (place)
        place->locationId = locationId;
    return place;
}

std::optional<LocationRecord> CLocationDatabase::GetLocationByRecord(int record, Attach attach) const {
    auto place = places_ ? places_->read(record) : std::nullopt;
    if (!place)
        return {};
    place->locationId = record;
    // A place of the legacy data type gets no road search, even with `Attach::Yes`.
    return places_->dataType() == legacyDataType ? place : attached(place, attach);
}

std::optional<MapPoint> CLocationDatabase::GetLocationXY(int locationId) const {
    // Record 0 stands for no such place.
    const int record = places_ ? places_->FindRecordById(locationId) : 0;
    return record ? std::optional(places_->position(record)) : std::nullopt;
}

QString CLocationDatabase::GetCountyName(int county) const {
    // `value` gives an empty string past the end, so a short or empty list needs no test of its
    // own.
    return county >= 0 && county <= maxCounties ? countyNames_.value(county) : " ";
}

QString CLocationDatabase::FormatPostalCode(int jurisdiction, int zip, int postalForm) const {
    return formatPostalCode(jurisdiction, zip, postalForm, postalCodes_.IsOpen());
}

std::vector<LocationRecord> CLocationDatabase::LoadAllLocations(const ProgressSink& progress) const {
    if (!places_ || places_->dataType() == legacyDataType)
        return {};
    const int count = places_->zipEntryCount();
    // Sized in advance so that each result has the index of its zip entry; a place that cannot be
    // read leaves a default record there.
    std::vector<LocationRecord> locations(count);
    for (int entry = 0; entry < count; ++entry) {
        // Entries 0, 100 and 200 are reported as 1, 101 and 201.
        if (progress && entry % zipEntriesPerProgressStep == 0)
            progress(ProgressReport::working, entry + 1, count,
                     QString("Finding Locations... (%1 of %2)").arg(entry + 1).arg(count));
        const int id = places_->RecordToLocationId(places_->recordOfZipEntry(entry));
        locations[entry] = GetLocation(id, Attach::Yes).value_or(LocationRecord());
    }
    return locations;
}

std::vector<LocationDistance> CLocationDatabase::FindLocationsInRadius(MapPoint centre, int radius,
                                                                       const ProgressSink& progress) const {
    if (!places_)
        return {};
    const int count = places_->count();
    // A negative radius counts as a positive one: 25 and -25 both mean 2,500 metres.
    const int radiusMetres = std::abs(metresOf(radius));
    std::vector<LocationDistance> hits;
    const ProgressReport report(progress, count, "Finding Locations in Radius");
    for (int record = 1; record <= count; ++record) {
        if (report.isDue(record))
            report.step(record, count, QString("Calculating Distance to Location %1 of %2").arg(record).arg(count));
        const double distance = distanceBetween(centre, places_->position(record));
        // The exact distance is compared and only then cut to whole metres: 100.9 is outside a
        // radius of 100 metres, but is given as 100 within a larger one.
        if (distance <= radiusMetres)
            hits.push_back({places_->RecordToLocationId(record), int(distance)});
    }
    report.finish("Done Radius Search");
    return hits;
}

std::vector<int> CLocationDatabase::FindLocationsInUserDrawnObjects(std::span<const DrawnObjectTest> objects,
                                                                    int lineWidth, const ProgressSink& progress) const {
    if (!places_)
        return {};
    const int count = places_->count();
    const int objectCount = int(objects.size());
    std::vector<int> ids;
    const ProgressReport report(progress, count, "Finding Locations in User-Drawn Objects");
    for (int object = 0; object < objectCount; ++object) {
        // Hits are counted per object, so a crowded one does not use up the next one's share. An
        // object ends at 8,001 hits, and a place that lies in two objects is listed twice.
        const std::size_t earlierHits = ids.size();
        for (int record = 1; record <= count && ids.size() - earlierHits <= hitsPerObject; ++record) {
            if (report.isDue(record))
                report.step(object * count + record, count * objectCount,
                            QString("Checking Location %1 of %2, Object: %3").arg(record).arg(count).arg(object));
            if (objects[object](places_->position(record), metresOf(lineWidth)))
                ids.push_back(places_->RecordToLocationId(record));
        }
    }
    report.finish("Done Finding Locations");
    return ids;
}

} // namespace cartavel
