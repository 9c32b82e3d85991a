/*
 * Turns typed text into a list of location ids, which `NextSearchResult` then resolves one by one.
 * Apart from a postal-code search, each search first tries its text as a junction, and only
 * without a hit goes on to zips and place names. That first try also empties the list, so it has
 * to come before the helpers that append to it. All helpers share one capacity, counted over the
 * whole list.
 */
#include "cartavel/mapdata/places/location_search.h"

#include "cartavel/mapdata/codec/data_file.h"
#include "cartavel/mapdata/codec/text.h"
#include "cartavel/mapdata/jurisdictions.h"
#include "cartavel/mapdata/places/location_database.h"
#include "cartavel/mapdata/places/place_text.h"

#include <algorithm>

namespace cartavel {
namespace {

// Holds for zips and names alike: a single digit is ignored, and the city is searched without it.
constexpr int shortestText = 2;

// Both ends belong to the range.
struct ZipRange {
    int first = 0;
    int last = 0;
};

/// "752" stands for 75200 to 75299.
ZipRange zipsBeginningWith(const QString& digits) {
    const int value = int(ParseDecimal(digits));
    // A full zip leaves this at 1, so the range is that one zip.
    int count = 1;
    for (qsizetype missing = zipDigits - digits.size(); missing > 0; --missing)
        count *= 10;
    return {value * count, value * count + count - 1};
}

QString withCode(const QString& city, int jurisdiction) {
    return city + " " + GetStateAbbreviation(jurisdiction);
}

} // namespace

void LocationSearch::restart() {
    hits_.clear();
    cursor_ = 0;
    postalSearch_ = false;
}

bool LocationSearch::searchJunctions(const QString& text, int capacity) {
    restart();
    // The list is replaced even when nothing is found, so a false result leaves it empty for the
    // next step.
    hits_ = locations_.junctions().SearchJunctionText(text, capacity);
    return !hits_.empty();
}

bool LocationSearch::SearchText(const QString& text, int capacity) {
    if (searchJunctions(text, capacity))
        return true;
    const auto parsed = ParseLocationText(text);
    return parsed && SearchCityStateZip(parsed->city, GetStateNo(parsed->jurisdiction), parsed->zip, capacity);
}

bool LocationSearch::SearchCityStateZip(const QString& city, int jurisdiction, const QString& zip, int capacity) {
    // Joining the two lets a junction split over the arguments be found: "JCT I-35 & I-20" with
    // Texas becomes "JCT I-35 & I-20 TX".
    if (searchJunctions(withCode(city, jurisdiction), capacity))
        return true;
    // Callers put any part of the text in any argument, so it is split afresh.
    const LocationText text = ParseLocationText(withCode(city, jurisdiction) + " " + zip).value_or(LocationText());
    // From here on only the jurisdiction read back from the joined text counts, not the argument.
    jurisdiction = GetStateNo(text.jurisdiction);
    if (text.zip.size() < shortestText)
        return SearchCityState(text.city, jurisdiction, {}, capacity);
    // Anything but zip characters means a Canadian postal code, for which city and jurisdiction
    // are not used.
    if (!std::ranges::all_of(text.zip, isZipCharacter))
        return SearchPostalCode(text.zip, capacity);
    if (text.zip.startsWith(u'#'))
        return SearchCityState(text.city, jurisdiction, text.zip, capacity);
    // The cut keeps a longer number from reaching `zipsBeginningWith`, which can only fill up
    // missing digits.
    return searchZips(text.city, jurisdiction, text.zip.left(zipDigits), capacity);
}

/// The places of the zips that match the city and the jurisdiction. When none does, the user may have mistyped either:
/// then all places of the zips, and after them the places of that name.
bool LocationSearch::searchZips(const QString& city, int jurisdiction, const QString& zip, int capacity) {
    const PlaceFile* places = locations_.places();
    if (!places)
        return false;
    // Both names go through the same conversion, so they are compared like with like.
    const auto comparable = [&](const QString& name) {
        return places->dataType() == legacyDataType ? name : SquashPlaceText(name);
    };
    const QString beginning = comparable(city);
    const ZipRange zips = zipsBeginningWith(zip);
    const std::vector<int> inRange = places->recordsWithZips(zips.first, zips.last);

    std::vector<int> matching = inRange;
    // No jurisdiction and an empty city each let everything through. The city needs only to be the
    // beginning of the name, and a record that cannot be read is no match.
    std::erase_if(matching, [&](int record) {
        const auto place = places->read(record);
        return !place || (jurisdiction != 0 && place->jurisdiction != jurisdiction) ||
               (!beginning.isEmpty() && !comparable(place->name).startsWith(beginning));
    });
    addPlaces(matching.empty() ? inRange : matching, capacity);
    // The places of the zips are already in the list, so the named ones get only the capacity that
    // is left.
    if (matching.empty())
        addNamedPlaces(city, jurisdiction, false, capacity);
    return true;
}

bool LocationSearch::SearchCity(const QString& city, int capacity) {
    // `||` stops at the first success, so places are looked up only when the text names no
    // junction.
    return searchJunctions(city, capacity) || addNamedPlaces(city, 0, false, capacity);
}

bool LocationSearch::SearchCityState(const QString& city, int jurisdiction, const QString& zip, int capacity) {
    if (jurisdiction == 0)
        return SearchCity(city, capacity);
    return searchJunctions(withCode(NormalizePlaceName(city), jurisdiction), capacity) ||
           addNamedPlaces(city, jurisdiction, zip.contains(u'#'), capacity);
}

bool LocationSearch::SearchPostalCode(const QString& text, int capacity) {
    restart();
    hits_ = locations_.postalCodes().SearchPostalCodes(text, capacity).ids;
    // A list that is too long is dropped whole, not cut, and the search then gives false.
    if (std::ssize(hits_) > maxHits)
        hits_.clear();
    postalSearch_ = true;
    // With no hits this lies past the end, which the `>=` in `NextSearchResult` covers.
    cursor_ = 1;
    return !hits_.empty();
}

bool LocationSearch::addNamedPlaces(const QString& city, int jurisdiction, bool severalZipsOnly, int capacity) {
    const PlaceFile* places = locations_.places();
    const QString name = NormalizePlaceName(city);
    // A short name is refused only without a jurisdiction to narrow the search.
    const bool tooShort = name.size() < shortestText || SquashPlaceText(name).isEmpty();
    if (!places || (jurisdiction == 0 && tooShort))
        return false;

    std::vector<int> records = places->recordsNamed(name, jurisdiction);
    // A record that cannot be read counts as zip 0 and is dropped as well.
    if (severalZipsOnly)
        std::erase_if(records,
                      [&](int record) { return places->read(record).value_or(LocationRecord()).zip != severalZips; });
    addPlaces(records, capacity);

    // Canadian places come after those of the place file and get the room left over: 11,990 hits
    // of 12,000 leave 10. Any jurisdiction outside that region skips them.
    if (jurisdiction == 0 || JurisdictionRegion(jurisdiction) == canadaAndAlaskaRegion)
        for (const int id : locations_.postalCodes().SearchPlaces(name, jurisdiction, capacity - int(hits_.size())))
            hits_.push_back(id);
    return true;
}

void LocationSearch::addPlaces(const std::vector<int>& records, int capacity) {
    // An id of 0 names no place and is left out without using capacity.
    for (const int record : records)
        if (const int id = locations_.places()->RecordToLocationId(record); id != 0 && std::ssize(hits_) < capacity)
            hits_.push_back(id);
}

std::optional<LocationRecord> LocationSearch::NextSearchResult() {
    if (cursor_ >= hits_.size())
        return {};
    // The cursor moves before the lookup, so the next call goes on to another hit even if this one
    // cannot be read.
    const int id = hits_[cursor_++];
    if (postalSearch_)
        return locations_.GetLocation(id, Attach::No);
    // One damaged place must not hide the hits after it.
    return locations_.GetLocation(id, Attach::Yes).value_or(LocationRecord());
}

} // namespace cartavel
