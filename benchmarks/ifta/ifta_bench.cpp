/*
 * Times refreshing, transferring and computing an audit's factors and taxes, and shows how the
 * times grow with its size. Each call of measure fills a database of its own and repeats the three
 * actions in that order, preparing the rows between them outside the clock. The program measures a
 * small audit first, then one with ten times the jurisdictions and trip lines, and reports the
 * larger one's medians and their ratios to the smaller one's.
 */
#include "benchmarks/measure.h"
#include "ordavo/ifta/computation.h"
#include "ordavo/ifta/error_factors.h"
#include "ordavo/ifta/factor_posting.h"
#include "ordavo/sample/sample.h"
#include "ordavo/store/store.h"
#include "ordavo/store/views.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

using namespace ordavo;

constexpr int rateRows = 50'000;
constexpr int linesPerTrip = 5;
constexpr int runs = 5;
constexpr double limitMs = 300;

/// Rates of earlier years, as in a table that has long been in use.
void fillRateTable(Store& store) {
    const Records current = store.load(Query("iftataxes"));
    // Copies the present rates in turn, each full pass dated five years before the last. With
    // 1,000 rates, row 2,500 is a copy of rate 500 from ten years earlier. The table has to hold
    // at least one rate, since its size is the divisor.
    for (int count = int(current.size()); count < rateRows; ++count) {
        Record rate = Store::create("iftataxes");
        rate.assign(current[count % current.size()]);
        rate.set("qtrenddt", rate.date("qtrenddt").addYears(-5 * (count / int(current.size()))));
        store.save(rate);
    }
}

void addTrips(Store& store, const Context& context, int tripLines) {
    const Records lines = store.load(view("v_if_jrtax", context).where("retperiod", context.gaudendpd));
    QString trip;
    for (int n = store.count(ofAudit("if_missm", context.gauditid)); n < tripLines; ++n) {
        if (trip.isEmpty() || n % linesPerTrip == 0)
            trip = store.insert("if_mlsrv", {{"taxpayerid", context.gauditid}, {"sampleperiod", 1 + n * 3 / tripLines}})
                       .keyid();
        const Record& line = lines[n % lines.size()];
        store.insert("if_missm", {{"taxpayerid", context.gauditid},
                                  {"tripkeyid", trip},
                                  {"jfueltype", line["fueltype"]},
                                  {"jjurisdict", line["jurisdict"]},
                                  {"jmilesrep", 200},
                                  {"jmilesaud", 201 + n % 17}});
    }
}

void markAllFactors(Store& store, const Context& context) {
    Records factors = store.load(view("v_trip_error_factor", context));
    for (Record& factor : factors) {
        factor.set("postthis", true);
        ifta::setFlags(factor, ifta::quarterFlags(), true);
    }
    store.save(factors);
}

/// The median times of Refresh, Transfer and Process, in a round in which each of them changes every line.
std::map<std::string, double> measure(int jurisdictions, int tripLines) {
    const QTemporaryDir home;
    Store store(home.filePath("bench.sqlite"));
    Context context;
    sample::addSampleAudit(store, context, {.quarters = 20, .jurisdictions = jurisdictions, .fuels = 3});
    store.transaction([&] {
        fillRateTable(store);
        addTrips(store, context, tripLines);
    });

    std::map<std::string, std::vector<double>> times;
    for (int run = 0; run < runs; ++run) {
        times["refresh"].push_back(bench::milliseconds([&] { ifta::refreshFactors(store, context, ifta::milesSide); }));
        markAllFactors(store, context);
        times["transfer"].push_back(
            bench::milliseconds([&] { ifta::transferFactors(store, context, ifta::milesSide); }));
        // Clears the figures of the round before, so that the computation has lines to change
        // again.
        store.update(view("v_if_jrtax", context), {{"taxrate", 0}, {"auddue", 0}, {"totintrs", 0}, {"ainterest", 0}});
        times["process"].push_back(bench::milliseconds([&] { ifta::computation(store, context, context.gaudendpd); }));
    }
    std::map<std::string, double> medians;
    for (auto& [action, taken] : times) {
        std::ranges::sort(taken);
        // The number of runs is odd, so the middle of the sorted times is the median.
        medians[action] = taken[runs / 2];
    }
    return medians;
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const std::map<std::string, double> tenth = measure(6, 5'000);
    for (const auto& [action, taken] : measure(60, 50'000)) {
        bench::report("ifta." + action, taken, limitMs, "ms");
        // Work that grows in step with the audit gives about 10 here, and work that grows with its
        // square about 100.
        bench::report("ifta." + action + "_tenfold", taken / tenth.at(action), 12, "times");
    }
}
