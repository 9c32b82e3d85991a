/*
 * Sums what was reported and what the audit found into one map, keyed by sample period, fuel code
 * and jurisdiction. Trip miles are matched to their trip's sample period through a lookup that is
 * filled first; gallons come from the fuel purchases. Both paths reach their entry through
 * sampleOf, which makes it on first use, so callers just add to it. Under gfuel100aud the reported
 * gallons are taken from the return lines instead of the receipts.
 */
#include "ordavo/ifta/samples.h"

#include "ordavo/core/text.h"
#include "ordavo/ifta/audit.h"
#include "ordavo/store/store.h"
#include "ordavo/store/views.h"

#include <QHash>

#include <set>

namespace ordavo::ifta {
namespace {

Sample& sampleOf(Samples& samples, int period, const QString& fuelType, const QString& jurisdiction) {
    // The key holds the normalized fuel, so spellings with the same normalized form share an
    // entry; try_emplace leaves an existing entry alone, which keeps the first spelling for
    // display.
    const auto [place, isNew] = samples.try_emplace({period, normalized(fuelType), jurisdiction});
    if (isNew)
        place->second.fuelType = fuelType.trimmed();
    return place->second;
}

Sample& sampleOf(Samples& samples, const Record& purchase) {
    return sampleOf(samples, purchase.integer("sampleperiod"), purchase.text("fueltype"), purchase.code("jurisdict"));
}

/// In a full fuel audit every receipt of a quarter has been seen, so the receipts are set against the returns.
void addGallonsOfReturns(Samples& samples, const Records& purchases, const Records& lines) {
    // The map holds positions in `lines`, so `lines` must keep its order while they are in use.
    const std::map<LineKey, size_t> places = indexLines(lines);
    std::set<std::pair<int, LineKey>> withReceipts;
    std::map<ReturnKey, int> firstSamplePeriod;
    for (const Record& purchase : purchases) {
        const int period = purchase.integer("sampleperiod");
        // Keeps the lowest sample period of each return: receipts in periods 3, 2 and 3 leave 2.
        int& first = firstSamplePeriod.try_emplace(returnKey(purchase), period).first->second;
        first = std::min(first, period);
        const auto line = places.find(lineKey(purchase));
        // The emplace has to stand first in the condition, as it also records that the line has a
        // receipt. A line's paidgals count once per sample period: three receipts in period 2 for
        // a line with 500 gallons add 500, not 1500.
        if (withReceipts.emplace(period, lineKey(purchase)).second && line != places.end())
            sampleOf(samples, purchase).reported += lines[line->second].number("paidgals");
    }
    // Gallons that were claimed in such a quarter without a single receipt count as audited 0.
    for (const Record& line : lines) {
        // A return without receipts is not in the map, so its lines add nothing. Otherwise the
        // claim goes to the return's lowest sample period.
        const auto sampled = firstSamplePeriod.find(returnKey(line));
        const QString jurisdiction = line.code("jurisdict");
        if (sampled != firstSamplePeriod.end() && jurisdiction != "OT" &&
            !withReceipts.contains({sampled->second, lineKey(line)}))
            sampleOf(samples, sampled->second, line.text("fueltype"), jurisdiction).reported += line.number("paidgals");
    }
}

} // namespace

Samples tripSamples(Store& store, const Context& context, TripPermits permits) {
    QHash<QString, int> samplePeriods;
    store.forEach(ofAudit("if_mlsrv", context.gauditid).only({"keyid", "sampleperiod"}),
                  [&](const Record& trip) { samplePeriods.insert(trip.keyid(), trip.integer("sampleperiod")); });

    Query tripMiles = ofAudit("if_missm", context.gauditid);
    tripMiles.only({"tripkeyid", "jfueltype", "jjurisdict", "jmilesrep", "jmilesaud", "jexgaps"});
    // Counted sets no condition on jvalid, so rows with either value are summed.
    if (permits == TripPermits::LeftOut)
        tripMiles.where("jvalid", false);
    Samples samples;
    store.forEach(tripMiles, [&](const Record& miles) {
        const auto period = samplePeriods.constFind(miles.text("tripkeyid"));
        // Miles whose trip is not among this audit's if_mlsrv rows have no sample period and are
        // left out.
        if (period == samplePeriods.cend())
            return;
        Sample& sample = sampleOf(samples, *period, miles.text("jfueltype"), miles.code("jjurisdict"));
        sample.reported += miles.number("jmilesrep");
        sample.audited += miles.number("jmilesaud");
        sample.explainedGaps += miles.number("jexgaps");
    });
    return samples;
}

Samples fuelSamples(Store& store, const Context& context) {
    const Records purchases =
        store.load(view("v_if_fuelp", context)
                       .only({"sampleperiod", "fueltype", "jurisdict", "retperiod", "nogallons", "nogalaud"}));
    Samples samples;
    for (const Record& purchase : purchases) {
        Sample& sample = sampleOf(samples, purchase);
        sample.audited += purchase.number("nogalaud");
        // In a full fuel audit the reported side is added below from the returns; adding the
        // receipts too would count it twice.
        if (!context.gfuel100aud)
            sample.reported += purchase.number("nogallons");
    }
    if (context.gfuel100aud) {
        addGallonsOfReturns(
            samples, purchases,
            store.load(view("v_if_jrtax", context).only({"fueltype", "jurisdict", "retperiod", "paidgals"})));
    }
    return samples;
}

} // namespace ordavo::ifta
