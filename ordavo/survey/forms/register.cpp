/*
 * Ties the names by which the workspace makes its windows to their form classes, with the extra
 * arguments some of them take. Code that opens a window by name, as the map does with
 * "frmCreateTrip", depends on the spelling used here. One class serves both roll-ups, told apart
 * by the subject passed to it.
 */
#include "ordavo/survey/forms/register.h"

#include "ordavo/survey/forms/fuel/bulk_fuel_form.h"
#include "ordavo/survey/forms/fuel/mpg_form.h"
#include "ordavo/survey/forms/fuel/purchase_forms.h"
#include "ordavo/survey/forms/map/create_trip_form.h"
#include "ordavo/survey/forms/map/place_lists.h"
#include "ordavo/survey/forms/map/trip_map_form.h"
#include "ordavo/survey/forms/map/zip_lookup.h"
#include "ordavo/survey/forms/rollup_form.h"
#include "ordavo/survey/forms/trips/gps_form.h"
#include "ordavo/survey/forms/trips/trip_form.h"
#include "ordavo/survey/forms/trips/trip_listing_form.h"
#include "ordavo/survey/forms/trips/trip_miles_form.h"

namespace ordavo::survey {

void registerForms(Workspace& workspace, ZipLookup lookUpZip) {
    // An empty function tests as false, which is how the default argument selects the map. That
    // look-up keeps a reference to `workspace`, which must outlive it.
    if (!lookUpZip)
        lookUpZip = getcityfromzip(workspace);
    workspace.add<TripForm>("if_mlsrv");
    workspace.add<TripMilesForm>("if_missm");
    workspace.add<TripListingForm>("if_mlsrv2");
    workspace.add<TripMapForm>("velmoranew");
    workspace.add<CreateTripForm>("frmCreateTrip");
    workspace.add<CityLookupForm>("citylookup");
    workspace.add<GpsForm>("importgps");
    // Both purchase forms are given the same look-up, so with the fallback they share one map.
    workspace.add<RoadPurchasesForm>("if_roadp", lookUpZip);
    workspace.add<TripPurchasesForm>("if_roadpbytrip", lookUpZip);
    workspace.add<BulkFuelForm>("if_blkfl");
    workspace.add<MpgForm>("if_mpg");
    workspace.add<RollupForm>("if_rollup", tripRollups);
    workspace.add<RollupForm>("if_rollupf2a", purchaseRollups);
}

} // namespace ordavo::survey
