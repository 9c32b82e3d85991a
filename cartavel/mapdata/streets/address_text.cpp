/*
 * Turns street links into addresses for display, either as one text or as separate postal fields.
 * The words of the street are joined in one place and the city, state and postal code are looked
 * up in another; the public functions combine the two. A house number of 0 stands for none
 * throughout.
 */
#include "cartavel/mapdata/streets/address_text.h"

#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/map_data_set.h"
#include "cartavel/mapdata/streets/house_numbers.h"
#include "cartavel/mapdata/streets/street_index_files.h"

namespace cartavel {
namespace {

/// Every word is followed by a blank; `number` is empty or a word itself.
QString streetWords(const StreetData& streets, const QString& number, const RoadLinkRecord& link, WordForm form) {
    QString text = number.isEmpty() ? QString() : number + ' ';
    if (link.prefixDirection > 0)
        text += GetDirectionText(link.prefixDirection) + ' ';
    text += streets.GetStreetName(link.nameId, link.jurisdiction) + ' ';
    if (link.streetType > 0)
        text += GetStreetTypeText(link.streetType, form, streets.streetMode()) + ' ';
    if (link.suffixDirection > 0)
        text += GetDirectionText(link.suffixDirection) + ' ';
    return text;
}

QString houseNumberWord(int houseNumber) {
    return houseNumber > 0 ? QString::number(houseNumber) : QString();
}

QString followedByPlace(const MapDataSet& data, const RoadLinkRecord& link, const QString& street) {
    // The three tabs are written even when a part is empty, so that each part keeps its column.
    const PostalAddress place = placeOfLink(data, link);
    return street + '\t' + place.city + '\t' + place.state + '\t' + place.zip;
}

} // namespace

PostalAddress placeOfLink(const MapDataSet& data, const RoadLinkRecord& link, int postalForm) {
    const auto [city, state] = data.map.streets.indexFiles()
                                   .GetCityNameAndState(link.cityId, link.jurisdiction)
                                   .value_or(CityName{.state = GetStateAbbreviation(link.jurisdiction)});
    return {.city = city,
            .state = state,
            .zip = link.zip > 0 ? data.locations.FormatPostalCode(link.jurisdiction, link.zip, postalForm) : QString()};
}

QString FormatStreetAddress(const MapDataSet& data, int houseNumber, const RoadLinkRecord& link, WordForm form,
                            WithPlace place) {
    constexpr int longestText = 99;
    const QString street = streetWords(data.map.streets, houseNumberWord(houseNumber), link, form).trimmed();
    // The limit covers the place as well: a street of 95 characters leaves room for a tab and
    // three characters of the city.
    return (place == WithPlace::yes ? followedByPlace(data, link, street) : street).left(longestText);
}

QString FormatStreetLinkRange(const MapDataSet& data, const RoadLinkRecord& link, WordForm form) {
    // The numbers may run either way along the link; 198 to 100 is shown as "100 - 198". Equal
    // ends give a single number, or none when both are 0.
    const auto [low, high] = std::minmax(link.addressFrom, link.addressTo);
    const QString numbers = low == high ? houseNumberWord(low) : QString("%1 - %2").arg(low).arg(high);
    return followedByPlace(data, link, streetWords(data.map.streets, numbers, link, form).trimmed());
}

// The place is given once, after the second street.
QString formatIntersection(const MapDataSet& data, const RoadLinkRecord& first, const RoadLinkRecord& second) {
    return FormatStreetAddress(data, 0, first, WordForm::abbreviated, WithPlace::no) + " & " +
           FormatStreetAddress(data, 0, second, WordForm::abbreviated, WithPlace::yes);
}

// The link is taken by value because its postal code may be cleared here, which leaves that column
// empty for this region.
QString FormatStreetLinkAddress(const MapDataSet& data, RoadLinkRecord link, WordForm form, MapPoint point) {
    if (JurisdictionRegion(link.jurisdiction) == canadaAndAlaskaRegion)
        link.zip = 0;
    // With both ends 0 the range adds no number, so the text is just the street and its place.
    if (link.addressFrom == 0 && link.addressTo == 0)
        return FormatStreetLinkRange(data, link, form);
    return FormatStreetAddress(data, HouseNumberAt(link, point), link, form, WithPlace::yes);
}

PostalAddress ReverseGeocodeLink(const MapDataSet& data, const RoadLinkRecord& link, WordForm form, MapPoint point) {
    const bool hasNumbers = link.addressFrom != 0 || link.addressTo != 0;
    PostalAddress found = placeOfLink(data, link, hasNumbers ? automaticPostalForm : districtPostalForm);
    // Not trimmed, so the address ends with the blank after its last word, unlike the texts above.
    found.address = streetWords(data.map.streets, houseNumberWord(HouseNumberAt(link, point)), link, form);
    return found;
}

std::optional<RoadRecord> GetStreetRoadRecord(const MapDataSet& data, RoadKey key) {
    constexpr int longestName = 47;
    const auto link = data.map.streets.linkOf(key);
    if (!link)
        return {};
    // Rounded to the nearest tenth of a mile and capped before the conversion to int: 1609.344
    // metres, one mile, give 10.
    const double tenths = polylineLength(link->points) * tenthsOfMilePerMetre + 0.5;
    return RoadRecord{
        .Name = {FormatStreetAddress(data, 0, *link, WordForm::abbreviated, WithPlace::no).left(longestName)},
        .StateNo = link->jurisdiction,
        .Length = int(std::min<double>(tenths, INT32_MAX)),
        .Type = link->roadClass,
        .ID = key};
}

} // namespace cartavel
