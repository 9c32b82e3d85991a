/*
 * Finds places by city, state, zip or free text. One group of functions answers the number of hits
 * and the first id, another hands out the ids as a sorted list, and NextSearch reads out one place
 * after another. The hits themselves stay in the engine between calls, so sorting and stepping
 * refer to the search that ran last. Where texts are wanted, PlaceTexts makes them from the
 * location record.
 */
#include "cartavel/control/cartavel.h"
#include "cartavel/control/control_state.h"
#include "cartavel/control/members/place_texts.h"
#include "cartavel/mapdata/places/place_text.h"

namespace cartavel {
namespace {

/// A search that has room for one hit more than the limit tells when there are too many.
constexpr int beyondLimit = CMapEngine::searchCapacity + 1;
// Only SearchLocationTextAR answers this; the functions that hand out a single id answer 0 in the
// same case.
constexpr short tooManyHits = -1;

// Answers 0 both for no hit and for too many, and then leaves the id alone. With a capacity of
// 100, say, the search has room for 101: 100 hits are answered as 100, but 101 as 0.
short firstHit(SearchOutcome hits, Out<int> locationId) {
    if (hits.count == 0 || hits.count == beyondLimit)
        return 0;
    locationId = hits.firstId;
    return short(hits.count);
}

/// Names that begin with `key` come first.
short sortedHits(CMapEngine& engine, SearchOutcome hits, const QString& key, OutArray<int> locationIds) {
    // Sorts the results that the engine holds, so no other search may run between the one that
    // gave `hits` and this call. Without hits the caller's array is not touched.
    if (hits.count > 0)
        locationIds = engine.SortSearchResults(key);
    return short(hits.count);
}

short SearchLocationCity(CMapEngine& engine, const QString& city, Out<int> locationId) {
    return firstHit(engine.SearchLocationCity(city, beyondLimit), locationId);
}

short SearchLocationCityState(CMapEngine& engine, const QString& city, const QString& state, Out<int> locationId) {
    return firstHit(engine.SearchLocationCityState(city, state, beyondLimit), locationId);
}

short SearchLocationZipCode(CMapEngine& engine, const QString& zip, Out<int> locationId) {
    return firstHit(engine.SearchLocationZipCode(zip, beyondLimit), locationId);
}

short SearchLocationCityStateZip(CMapEngine& engine, const QString& city, const QString& state, const QString& zip,
                                 Out<int> locationId) {
    return firstHit(engine.SearchLocationCityStateZip(city, state, zip, beyondLimit), locationId);
}

short SearchLocationTextAR(CMapEngine& engine, const QString& text, OutArray<int> locationIds) {
    const SearchOutcome hits = engine.SearchLocationText(text, beyondLimit);
    // Checked before sorting, so an overfull search leaves the caller's array as it was.
    if (hits.count == beyondLimit)
        return tooManyHits;
    // Only the city part of the text serves as the sort key; a text that cannot be parsed gives an
    // empty key.
    return sortedHits(engine, hits, ParseLocationText(text).value_or(LocationText()).city, locationIds);
}

short SearchLocationCityAR(CMapEngine& engine, const QString& city, OutArray<int> locationIds) {
    // The search is an argument of the call, so it has finished before sortedHits sorts the
    // engine's results. No limit is passed, which leaves the engine's default in force.
    return sortedHits(engine, engine.SearchLocationCity(city), city, locationIds);
}

short SearchLocationCityStateAR(CMapEngine& engine, const QString& city, const QString& state,
                                OutArray<int> locationIds) {
    return sortedHits(engine, engine.SearchLocationCityState(city, state), city, locationIds);
}

short SearchLocationZipCodeAR(CMapEngine& engine, const QString& zip, OutArray<int> locationIds) {
    // A zip search has no city name to put first, hence the empty key.
    return sortedHits(engine, engine.SearchLocationZipCode(zip), {}, locationIds);
}

short SearchLocationCityStateZipAR(CMapEngine& engine, const QString& city, const QString& state, const QString& zip,
                                   OutArray<int> locationIds) {
    return sortedHits(engine, engine.SearchLocationCityStateZip(city, state, zip), city, locationIds);
}

short GetCityStateZip(CMapEngine& engine, const QString& text, Out<QString> city, Out<QString> state,
                      Out<QString> zip) {
    // One hit is enough, because only the first is used. A text that fits several places is
    // therefore answered with one of them and not refused.
    const SearchOutcome hits = engine.SearchLocationText(text, 1);
    // The id is looked up only when there was a hit. A failed lookup ends the same way as no hit,
    // with 0 and the outputs unchanged.
    const auto place = hits.count ? engine.data().locations.GetLocation(hits.firstId, Attach::Yes) : std::nullopt;
    if (!place)
        return 0;
    // writeTo fills four outputs, but this member has only three, so the county is received here
    // and dropped.
    QString county;
    PlaceTexts::of(engine.data(), *place).inMixedCase().writeTo(city, state, zip, county);
    return 1;
}

// The setting and the postal code file go together: storing the flag alone would leave the file
// that was opened for the previous choice in use.
void SetCanadianPostalCode(DataSet& data, bool wanted) {
    data.CanadianPostalCodeSetting = wanted;
    data.locations.OpenPostalCodeFile(wanted);
}

constexpr Member rows[] = {
    {"SearchLocationText(LocationText, FirstLocationID)", 113, method<&CCartavel2::SearchLocationText>},
    {"SearchLocationCity(CityName, FirstLocationID)", 114, method<SearchLocationCity>},
    {"SearchLocationCityState(CityName, State, FirstLocationID)", 115, method<SearchLocationCityState>},
    {"SearchLocationZipCode(ZipCode, LocationID)", 116, method<SearchLocationZipCode>},
    {"SearchLocationCityStateZip(city, State, ZipCode, LocationID)", 187, method<SearchLocationCityStateZip>},
    {"SearchLocationTextAR(LocationText, LocationIDs)", 125, method<SearchLocationTextAR>},
    {"SearchLocationCityAR(CityName, LocationIDs)", 127, method<SearchLocationCityAR>},
    {"SearchLocationCityStateAR(CityName, State, LocationIDs)", 128, method<SearchLocationCityStateAR>},
    {"SearchLocationZipCodeAR(ZipCode, LocationIDs)", 126, method<SearchLocationZipCodeAR>},
    {"SearchLocationCityStateZipAR(city, State, ZipCode, pLocationIDs)", 188, method<SearchLocationCityStateZipAR>},
    {"NextSearch(city, State, ZipCode, County, LocationID)", 117, method<&CCartavel2::NextSearch>},
    {"GetCityStateZip(src, city, State, zip)", 226, method<GetCityStateZip>},
    {"CanadianPostalCode", 67, property<stored<&DataSet::CanadianPostalCodeSetting>, SetCanadianPostalCode>},
};

} // namespace

short CCartavel2::SearchLocationText(const QString& text, Out<int> firstLocationId) {
    return firstHit(state_->engine.SearchLocationText(text, beyondLimit), firstLocationId);
}

short CCartavel2::NextSearch(Out<QString> city, Out<QString> state, Out<QString> zip, Out<QString> county,
                             Out<int> locationId) {
    // The engine keeps the place in the results, so each call continues from the one before. When
    // it yields nothing, the answer is 0 and the five outputs keep what they held.
    const auto place = state_->engine.NextSearch();
    if (!place)
        return 0;
    // The city goes out in capitals as stored, while GetCityStateZip converts it to mixed case.
    PlaceTexts::of(state_->engine.data(), *place).writeTo(city, state, zip, county);
    locationId = place->locationId;
    return 1;
}

MemberFamily searchMembers() {
    return {"Searching for places", rows};
}

} // namespace cartavel
