/*
 * Turns survey samples into error factors and pools the marked ones. Three constant tables
 * describe the miles, fuel and registration variants, so that one rebuild and one pooling routine
 * serve them all. A rebuild replaces an audit's rows, the combined ones included; once rows are
 * marked and flagged, pooling adds combined rows made from them. Both routines use the same factor
 * calculation on the amounts held in the row.
 */
#include "ordavo/ifta/error_factors.h"

#include "ordavo/ifta/samples.h"
#include "ordavo/store/store.h"
#include "ordavo/store/views.h"

#include <algorithm>

namespace ordavo::ifta {
namespace {

constexpr int factorDecimals = 4;

/// How one of the three tables of factors names things.
struct FactorTable {
    std::string_view name;
    FieldName fuelType; ///< None on the registration side.
    FieldName reported;
    FieldName audited;
    FieldName gaps; ///< None for fuel.
    // A function instead of the list itself, since the lists are vectors built on first use and
    // the tables are `constexpr`.
    const std::vector<std::string>& (*flags)();
    FieldName pooledBy; ///< Besides the flags and the jurisdiction.
};

// clang-format off
constexpr FactorTable tripFactors{"trip_error_factor", "jfueltype", "jmilesrep", "jmilesaud", "jexgaps", quarterFlags, "jfueltype"};
constexpr FactorTable fuelFactors{"fuel_error_factor", "fueltype",  "jfuelrep",  "jfuelaud",  "",        quarterFlags, "fueltype"};
constexpr FactorTable irpFactors {"trip_error_fact",   "",          "jmilesrep", "jmilesaud", "jexgaps", yearFlags,    "irpaccntfleet"};
// clang-format on

std::vector<std::string> numbered(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n)
        names.push_back(prefix + std::to_string(n));
    return names;
}

void computeFactor(Record& row, const FactorTable& table) {
    const Decimal reported = row.number(table.reported);
    const Decimal audited = row.number(table.audited);
    row.set("errorfactor",
            table.gaps.empty() ? fuelFactor(reported, audited) : tripFactor(reported, audited, row.number(table.gaps)));
}

// The removal takes in all of the audit's rows in this table, so earlier marks and combined rows
// go too, and an audit without samples is left with none.
void replaceFactors(Store& store, const Context& context, const FactorTable& table, const Samples& samples,
                    Assignments common = {}) {
    Records rows;
    for (const auto& [key, sample] : samples) {
        Record& row = rows.emplace_back(Store::create(table.name, common));
        row.set({{"taxpayerid", context.gauditid},
                 {"sampleperiod", key.period},
                 {"jjurisdict", key.jurisdiction},
                 {table.reported, sample.reported},
                 {table.audited, sample.audited}});
        if (!table.fuelType.empty())
            row.set(table.fuelType, sample.fuelType);
        if (!table.gaps.empty())
            row.set(table.gaps, sample.explainedGaps);
        computeFactor(row, table);
    }
    store.transaction([&] {
        store.remove(ofAudit(table.name, context.gauditid));
        store.save(rows);
    });
}

// Rows share a pool only if their flags, `pooledBy` code and jurisdiction all match. A
// registration row with `year1` and `year3` set gives the pattern `101`.
QStringList poolKey(const Record& row, const FactorTable& table) {
    QString pattern;
    for (const std::string& flag : table.flags())
        pattern += row.flag(flag) ? '1' : '0';
    return {pattern, row.code(table.pooledBy), row.code("jjurisdict")};
}

Records pooled(const Records& samples, const FactorTable& table) {
    std::map<QStringList, Record> pools;
    for (const Record& sample : samples) {
        if (!sample.flag("postthis"))
            continue;
        const auto [place, isNew] = pools.try_emplace(poolKey(sample, table), Store::create(table.name));
        Record& pool = place->second;
        // The first marked row gives the pool its flags, mark and figures, so adding it again
        // below would count it twice. The pool's own `keyid` is put back after the copy, so that
        // it does not go by the sample's.
        if (isNew) {
            const QString keyid = pool.keyid();
            pool.assign(sample);
            pool.set({{"keyid", keyid}, {"sampleperiod", combinedSamplePeriod}});
            continue;
        }
        // Amounts are added, not factors averaged: 1000 reported and 1100 audited pooled with 500
        // and 450 make 1500 and 1550, a factor of 0.0333 when there are no gaps.
        for (const FieldName field : {table.reported, table.audited, table.gaps}) {
            if (!field.empty())
                pool.add(field, sample.number(field));
        }
    }
    Records rows;
    for (auto& [key, pool] : pools)
        rows.push_back(std::move(pool));
    return rows;
}

void combine(Store& store, const Context& context, const FactorTable& table) {
    const Query all = ofAudit(table.name, context.gauditid);
    store.transaction([&] {
        // Old combined rows go before the load, so that they are not pooled again. This also
        // happens when no row is marked, and then no new ones are made.
        store.remove(Query(all).where("sampleperiod", Query::Test::AtLeast, combinedSamplePeriod));
        Records rows = store.load(all);
        if (!anyMarked(rows))
            return;
        std::ranges::move(pooled(rows, table), std::back_inserter(rows));
        // A pool still carries the factor of its first sample until this step.
        for (Record& row : rows)
            computeFactor(row, table);
        store.save(rows);
    });
}

} // namespace

Decimal tripFactor(Decimal reported, Decimal audited, Decimal explainedGaps) {
    // With 1000 reported, 1080 audited and 20 in explained gaps the factor is 0.1.
    return ratio(audited + explainedGaps - reported, reported).rounded(factorDecimals);
}

Decimal fuelFactor(Decimal reported, Decimal audited) {
    // 400 reported and 410 audited gallons give 0.025; without reported gallons the factor is 0,
    // which avoids the division.
    return reported > 0 ? ((audited - reported) / reported).rounded(factorDecimals) : 0;
}

bool isCombined(const Record& factor) {
    return factor.number("sampleperiod") >= combinedSamplePeriod;
}

bool anyMarked(const Records& factors) {
    return std::ranges::any_of(factors, [](const Record& factor) { return factor.flag("postthis"); });
}

const std::vector<std::string>& quarterFlags() {
    static const std::vector<std::string> flags = numbered("q", maxQuarterFlags);
    return flags;
}

const std::vector<std::string>& yearFlags() {
    static const std::vector<std::string> flags = numbered("year", 3);
    return flags;
}

void setFlags(Record& factor, const std::vector<std::string>& flags, bool on) {
    for (const std::string& flag : flags)
        factor.set(flag, on);
}

void update_error(Store& store, const Context& context) {
    replaceFactors(store, context, tripFactors, tripSamples(store, context, TripPermits::LeftOut));
}

void create_wted_sp_trips(Store& store, const Context& context) {
    combine(store, context, tripFactors);
}

void update_fuel_error(Store& store, const Context& context) {
    replaceFactors(store, context, fuelFactors, fuelSamples(store, context));
}

void create_wted_sp_fuel(Store& store, const Context& context) {
    combine(store, context, fuelFactors);
}

void update_error_irp(Store& store, const Context& context) {
    const Records years = store.load(view("v_ir_yr", context));
    // With no registration year, or several, the field stays blank.
    replaceFactors(store, context, irpFactors, tripSamples(store, context, TripPermits::Counted),
                   {{"irpaccntfleet", years.size() == 1 ? accountAndFleet(years.front()) : QString()}});
}

void create_wted_sp_trips_irp(Store& store, const Context& context) {
    combine(store, context, irpFactors);
}

QString accountAndFleet(const Record& year) {
    return year.text("irpaccnt").trimmed() + '-' + year.text("fleet_no").trimmed();
}

} // namespace ordavo::ifta
