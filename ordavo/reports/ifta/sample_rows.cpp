/*
 * Reads the error factors and the surveys of the current audit and shapes them into report rows.
 * Two private loaders supply the fuel and the trip factors. The lists by quarter join these with
 * the quarters that occur in the survey, while the combined lists keep only the rows that pass
 * ifta::isCombined. The comparison by unit uses the surveys alone.
 */
#include "ordavo/reports/ifta/sample_rows.h"

#include "ordavo/ifta/error_factors.h"
#include "ordavo/reports/row_sets.h"
#include "ordavo/store/store.h"
#include "ordavo/store/views.h"

namespace ordavo::reports {
namespace {

Records fuelFactorRows(Store& store, const Context& context) {
    const Query factors = view("v_fuel_error_factor", context)
                              .only({"fueltype", "sampleperiod", "jjurisdict", "jfuelaud", "jfuelrep", "errorfactor"});
    return sorted(distinct(store.load(factors)), "fueltype, sampleperiod, jjurisdict");
}

Records tripFactorRows(Store& store, const Context& context) {
    FieldNames fields = {"sampleperiod", "jjurisdict",  "jfueltype", "jmilesrep",     "jexgaps",
                         "jmilesaud",    "errorfactor", "postthis",  "irpaccntfleet", "taxpayerid"};
    // quartersApplied reads these flags from the loaded rows, so they must be among the selected
    // fields.
    fields.insert(fields.end(), ifta::quarterFlags().begin(), ifta::quarterFlags().end());
    return distinct(store.load(view("v_trip_error_factor", context).only(fields)));
}

/// The quarters in which a survey's samples lie, for each fuel type.
Records quartersSampled(Store& store, Query survey, FieldName quarter) {
    // Without distinct, a quarter with several purchases or trips would repeat each factor once
    // for every one of them in the join.
    return sorted(distinct(store.load(survey.only({"fueltype", "sampleperiod", quarter}))), quarter);
}

/// "1-4, 7".
QString quartersApplied(const Record& factor) {
    // Quarters count from 1 and flags from 0. The bound is tested first because the search for the
    // end of a run also asks for the quarter after the last flag.
    const auto isSet = [&](int quarter) {
        return quarter <= ifta::maxQuarterFlags && factor.flag(ifta::quarterFlags()[quarter - 1]);
    };
    QStringList runs;
    for (int quarter = 1; quarter <= ifta::maxQuarterFlags; ++quarter) {
        if (!isSet(quarter))
            continue;
        const int first = quarter;
        // With flags 2, 3 and 5 set, the run starts at 2, moves on to 3 and is written "2-3"; the
        // outer loop goes on at 4, and 5 stands alone.
        while (isSet(quarter + 1))
            ++quarter;
        runs.append(first == quarter ? QString::number(first) : QString("%1-%2").arg(first).arg(quarter));
    }
    return runs.join(", ");
}

} // namespace

Records fuelFactors(Store& store, const Context& context) {
    // A factor whose sample has no purchase of its fuel finds no partner and drops out.
    return joined(fuelFactorRows(store, context), {"fueltype", "sampleperiod"},
                  quartersSampled(store, view("v_if_fuelp", context), "retperiod"), {"fueltype", "sampleperiod"});
}

Records combinedFuelFactors(Store& store, const Context& context) {
    return filtered(fuelFactorRows(store, context), ifta::isCombined);
}

Records tripFactors(Store& store, const Context& context) {
    return joined(tripFactorRows(store, context), {"jfueltype", "sampleperiod"},
                  quartersSampled(store, view("v_if_mlsrv", context), "tripqtr"), {"fueltype", "sampleperiod"});
}

Records combinedTripFactors(Store& store, const Context& context) {
    Records rows;
    for (const Record& factor : filtered(tripFactorRows(store, context), ifta::isCombined)) {
        const TablePtr shape = extendTable(factor.table(), "v_trip_error_xx", {field::memo("appliedto")});
        rows.emplace_back(Record(shape, {{"appliedto", quartersApplied(factor)}})).assign(factor);
    }
    return rows;
}

Records milesAndFuelByUnit(Store& store, const Context& context) {
    // Each survey is summed before the join. Joining single rows would pair 3 purchases with 5
    // trips of a unit into 15 rows and count the gallons five times.
    const auto byUnit = [&](std::string_view survey, FieldName quarter, Sum sum) {
        return summed(store.load(view(survey, context).only({quarter, "unitno", sum.field})), {quarter, "unitno"},
                      {sum});
    };
    return joined(byUnit("v_if_fuelp", "retperiod", {"faud", "nogalaud"}), {"retperiod", "unitno"},
                  byUnit("v_if_mlsrv", "tripqtr", {"maud", "milesaud"}), {"tripqtr", "unitno"});
}

} // namespace ordavo::reports
