/*
 * Moves tracked adjustments into the fields of the jurisdiction lines that the audited figures are
 * later computed from. Posting matches each adjustment to a line by fuel type, jurisdiction and
 * period, adds its amount and sets its mark; clearing undoes both sides together. The totals
 * derived from those fields are not recomputed here.
 */
#include "ordavo/ifta/adjustments.h"

#include "ordavo/ifta/audit.h"
#include "ordavo/store/store.h"
#include "ordavo/store/views.h"

namespace ordavo::ifta {
namespace {

/// Whether anything was added.
bool post(const Record& adjustment, Record& line) {
    const QString type = adjustment.code("adjtype");
    const bool isMiles = type == "MILES";
    if (!isMiles && type != "FUEL")
        return false;
    const Decimal amount = adjustment.number("adjamount");
    // The flags are independent: 50 miles with both set add 50 to misobefore and another 50 to
    // audaddmile.
    if (adjustment.flag("postbefore"))
        line.add(isMiles ? "misobefore" : "fisobefore", amount);
    if (adjustment.flag("post"))
        line.add(isMiles ? "audaddmile" : "audaddfuel", amount);
    return adjustment.flag("postbefore") || adjustment.flag("post");
}

} // namespace

void postAdjustments(Records& adjustments, Records& lines) {
    const std::map<LineKey, size_t> places = indexLines(lines);
    for (Record& adjustment : adjustments) {
        const QString jurisdiction = adjustment.code("jur");
        // Amounts are added to what the line holds, so without this test a second run would count
        // them twice.
        if (adjustment.flag("posted") || jurisdiction.isEmpty())
            continue;
        const auto found = places.find({adjustment.code("fueltype"), jurisdiction, adjustment.date("retperiod")});
        // The mark is the result of post, so an adjustment that added nothing is tried again next
        // time.
        if (found != places.end())
            adjustment.set("posted", post(adjustment, lines[found->second]));
    }
}

void postAdjustments(Store& store, const Context& context) {
    Audit audit = Audit::load(store, context);
    Records adjustments = store.load(view("v_audtrack", context));
    postAdjustments(adjustments, audit.lines);
    // Amounts and marks are stored together: lines saved without their marks would receive the
    // same amounts again.
    store.transaction([&] {
        audit.save(store);
        store.save(adjustments);
    });
}

void clearPostedAdjustments(Store& store, const Context& context) {
    store.transaction([&] {
        store.update(view("v_if_jrtax", context),
                     {{"misobefore", 0}, {"audaddmile", 0}, {"fisobefore", 0}, {"audaddfuel", 0}});
        store.update(view("v_audtrack", context), {{"posted", false}});
    });
}

void renumber(Records& adjustments) {
    int number = 0;
    for (Record& adjustment : adjustments)
        adjustment.set("adjnbr", ++number);
}

} // namespace ordavo::ifta
