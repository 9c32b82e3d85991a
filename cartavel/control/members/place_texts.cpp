/*
 * Turns a location record into the texts for its city, state, zip and county, and copies them out
 * or joins them into one line.
 */
#include "cartavel/control/members/place_texts.h"

#include "cartavel/mapdata/codec/text.h"
#include "cartavel/routing/data_set.h"

namespace cartavel {

PlaceTexts PlaceTexts::of(const DataSet& data, const LocationRecord& place) {
    // County numbers in the record are one higher than those GetCountyName takes: 5 asks for 4.
    return {place.name, GetStateAbbreviation(place.jurisdiction),
            data.locations.FormatPostalCode(place.jurisdiction, place.zip, place.postalForm),
            data.locations.GetCountyName(place.county - 1)};
}

PlaceTexts PlaceTexts::inMixedCase() const {
    return {MixCase(city), state, zip, county};
}

void PlaceTexts::writeTo(Out<QString> cityOut, Out<QString> stateOut, Out<QString> zipOut,
                         Out<QString> countyOut) const {
    cityOut = city;
    stateOut = state;
    zipOut = zip;
    countyOut = county;
}

QString PlaceTexts::line() const {
    constexpr int nameWidth = 23;
    // Padding never cuts, so a name of 23 characters or more runs straight into the state.
    return city.leftJustified(nameWidth) + state + ' ' + zip;
}

} // namespace cartavel
