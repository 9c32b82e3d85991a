/*
 * Builds a stop's map label by gathering the parts that the settings switch on, in the fixed order
 * of number, second text, city, state and postal code, and joining them with spaces.
 */
#include "cartavel/mapwnd/labels/stop_label.h"

#include "cartavel/mapdata/codec/text.h"
#include "cartavel/mapdata/jurisdictions.h"
#include "cartavel/mapdata/places/location_database.h"
#include "cartavel/mapwnd/display_settings.h"

namespace cartavel {

QString FormatStopLabel(const LocationRecord& stop, int index, const DisplaySettings& settings,
                        const CLocationDatabase& locations) {
    QStringList parts;
    if (settings.ShowTripLocLocNo)
        parts << (index == 0 ? QString("Org") : QString::number(index)) << stop.secondText;
    if (settings.ShowTripLocCity)
        parts << MixCase(stop.name);
    if (settings.ShowTripLocState)
        parts << GetStateAbbreviation(stop.jurisdiction);
    if (settings.ShowTripLocZipCode)
        parts << locations.FormatPostalCode(stop.jurisdiction, stop.zip, stop.postalForm);
    // simplified() closes the double space that an empty part leaves between its neighbours.
    return parts.join(' ').simplified();
}

} // namespace cartavel
