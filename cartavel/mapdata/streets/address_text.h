#pragma once

#include "cartavel/mapdata/roads/road_record.h"
#include "cartavel/mapdata/streets/street_link.h"
#include "cartavel/mapdata/streets/street_words.h"

namespace cartavel {

struct MapDataSet;

struct PostalAddress {
    QString address;
    QString city;
    QString state;
    QString zip;

    bool operator==(const PostalAddress&) const = default;
};

/// Whether city, state and zip follow the street, each after a tab.
enum class WithPlace { no, yes };

/// "149 N Main St", of 99 characters at most. A house number of 0 is left out.
QString FormatStreetAddress(const MapDataSet& data, int houseNumber, const RoadLinkRecord& link, WordForm form,
                            WithPlace place);
/// "100 - 198 N Main St", "7 N Main St" or "N Main St", with the place and of any length.
QString FormatStreetLinkRange(const MapDataSet& data, const RoadLinkRecord& link, WordForm form);
/// "Main St & Oak Ave", with the place of the second.
QString formatIntersection(const MapDataSet& data, const RoadLinkRecord& first, const RoadLinkRecord& second);
/// The address at a point of the link, with its place. Canada and Alaska go without the postal code.
QString FormatStreetLinkAddress(const MapDataSet& data, RoadLinkRecord link, WordForm form, MapPoint point);
/// The same in separate texts, of which the address ends in a blank.
PostalAddress ReverseGeocodeLink(const MapDataSet& data, const RoadLinkRecord& link, WordForm form, MapPoint point);
/// City, state and zip alone. The city is empty when the index files do not know it.
PostalAddress placeOfLink(const MapDataSet& data, const RoadLinkRecord& link, int postalForm = 0);

/// A street link as a road without nodes.
std::optional<RoadRecord> GetStreetRoadRecord(const MapDataSet& data, RoadKey key);

} // namespace cartavel
