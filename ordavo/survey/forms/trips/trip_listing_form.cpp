/*
 * Builds a window that lists trips from a single view, with a count and a close button beneath.
 * The constructor does it all: it narrows a query, opens a cursor on it, and gives that one cursor
 * to both the grid and the count box, so that both work on the same rows.
 */
#include "ordavo/survey/forms/trips/trip_listing_form.h"

#include "ordavo/store/views.h"
#include "ordavo/survey/forms/survey_form.h"
#include "ordavo/survey/trips.h"
#include "ordavo/ui/grid/grid.h"

namespace ordavo::survey {

TripListingForm::TripListingForm(const Opening& opening) : WorkForm(opening, "Ordavo - Trip Listing") {
    keepOwnSession();
    Query query = view("v_if_mlsrv", context()).orderBy(tripOrder::samplePeriod);
    // A field left out here is not fetched, so a new column needs its field added too. The begodom
    // field is fetched although no column shows it.
    query.only({"unitno", "tripdate", "tripno", "milesrep", "milesaud", "sampleperiod", "begodom"});
    Cursor& trips = openCursor("v_if_mlsrv", query);
    auto* list =
        new Grid(*this, trips,
                 {{.heading = "Unit No.", .field = "unitno", .order = tripOrder::unit},
                  {.heading = "Trip Date", .field = "tripdate", .order = tripOrder::date},
                  {.heading = "Trip No.", .field = "tripno", .order = tripOrder::tripNumber},
                  {"Miles Reported", "milesrep", milesMask},
                  {.heading = "Miles Audited", .field = "milesaud", .mask = milesMask, .order = tripOrder::odometer},
                  differenceColumn("Difference", "milesaud", "milesrep", milesMask),
                  {.heading = "SP", .field = "sampleperiod", .mask = "99", .order = tripOrder::samplePeriod}});
    list->preferRows(22)->setShowGrid(false);
    list->setMinimumWidth(720);
    arrange(this, {{list, 1}, row({countBox(*this, "Trip Count", trips), stretch, closeButton(*this)})});
}

} // namespace ordavo::survey
