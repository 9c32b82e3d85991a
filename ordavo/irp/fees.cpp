#include "ordavo/irp/fees.h"

#include "ordavo/core/text.h"

#include <algorithm>
#include <map>

namespace ordavo::irp {
namespace {

constexpr int percentDecimals = 5;
constexpr int feeDecimals = 2;
constexpr Decimal whole = 100;

enum class Mileage { Actual, FirstYearEstimate, SecondYearEstimate, Added, Other };

Mileage mileageOf(const Record& line) {
    const QString type = line.code("atype");
    return type == "A"                   ? Mileage::Actual
           : type == "B" || type == "E1" ? Mileage::FirstYearEstimate
           : type == "C" || type == "E2" ? Mileage::SecondYearEstimate
           : type == "D"                 ? Mileage::Added
                                         : Mileage::Other;
}

int supplementOf(const Record& line) {
    return line.integer("supplimentno");
}

/// These lines share 100 % among them; all others come on top.
bool isInBase(const Record& line) {
    const Mileage mileage = mileageOf(line);
    return supplementOf(line) == 0 && (mileage == Mileage::Actual || mileage == Mileage::FirstYearEstimate);
}

bool isIn(const Record& line, const QString& jurisdiction) {
    return sameText(line.text("jur"), jurisdiction);
}

struct SupplementMiles {
    Decimal base;    ///< Of the original registration only.
    Decimal over;    ///< What this supplement counts on top of the base.
    Decimal running; ///< The base, and the miles over it up to and including this supplement.
};

/// A supplement number below 0 names no supplement: its lines count in no total and keep their percentage.
std::map<int, SupplementMiles> totalSupplements(const Records& lines) {
    std::map<int, SupplementMiles> supplements;
    for (const Record& line : lines) {
        if (supplementOf(line) < 0)
            continue;
        SupplementMiles& miles = supplements[supplementOf(line)];
        if (isInBase(line))
            miles.base += line.number("audmiles");
        else if (supplementOf(line) == 0 || mileageOf(line) == Mileage::SecondYearEstimate)
            miles.over += line.number("audmiles");
    }
    Decimal running;
    for (auto& [number, miles] : supplements)
        miles.running = running += miles.base + miles.over;
    return supplements;
}

/// The miles of which the line takes its share; 0 when it keeps the percentage that it has.
Decimal milesSharedBy(const Record& line, const SupplementMiles& miles) {
    if (isInBase(line))
        return miles.base;
    switch (mileageOf(line)) {
    case Mileage::FirstYearEstimate: return miles.running;
    case Mileage::SecondYearEstimate:
    case Mileage::Added: return miles.over.isZero() ? 0 : miles.running;
    default: return 0;
    }
}

/// The reported fee, scaled from the reported percentage to another. Without a reported percentage there is no scale.
Decimal feeAt(const Record& line, Decimal percent) {
    const Decimal reportedPercent = line.number("origpercent");
    const Decimal reportedFee = line.number("origfees");
    return reportedPercent.isZero() ? reportedFee : (reportedFee * percent / reportedPercent).rounded(feeDecimals);
}

void apportion(Records& lines) {
    const auto supplements = totalSupplements(lines);
    for (Record& line : lines) {
        const auto supplement = supplements.find(supplementOf(line));
        const Decimal shared = supplement == supplements.end() ? 0 : milesSharedBy(line, supplement->second);
        if (!shared.isZero())
            line.set("audpercent", (line.number("audmiles") * whole / shared).rounded(percentDecimals));
        line.set("audfees", feeAt(line, line.number("audpercent")));
    }
}

/// The home jurisdiction takes up the rounding, so that the base comes to exactly 100 %. Its fee stays.
void giveHomeTheRest(Records& lines, const QString& home) {
    Decimal elsewhere;
    for (const Record& line : lines) {
        if (isInBase(line) && !isIn(line, home))
            elsewhere += line.number("audpercent");
    }
    const auto homeLine = std::ranges::find_if(lines, [&](const Record& line) { return isIn(line, home); });
    if (homeLine != lines.end())
        homeLine->set("audpercent", whole - elsewhere);
}

bool hasReportedMiles(const Record& line) {
    return line.number("audmiles") == line.number("origmiles");
}

void denyRefund(Record& line) {
    line.set("audfees", std::max(line.number("audfees"), line.number("origfees")));
}

void assessHomeInFull(Record& line, const QString& home) {
    if (isIn(line, home)) {
        line.set({{"audpercent", whole}, {"audfees", feeAt(line, whole)}});
    } else {
        line.set("audpercent", 0);
        denyRefund(line);
    }
}

} // namespace

FeeRules FeeRules::of(const Record& taxpayer, const QString& homeJurisdiction) {
    return {homeJurisdiction, taxpayer.flag("ror"), taxpayer.flag("sba")};
}

Decimal factoredMiles(const Record& line) {
    return line.number("aorigmiles") + line.number("aadjustment");
}

void sumAuditedMiles(Record& line) {
    line.set("audmiles", factoredMiles(line) + line.number("aisolatedmiles"));
}

void computeAuditedMiles(Record& line) {
    line.set("aadjustment", (line.number("aorigmiles") * line.number("errorfactor")).rounded());
    sumAuditedMiles(line);
}

void calcfees(Records& lines, const FeeRules& rules) {
    std::ranges::for_each(lines, computeAuditedMiles);
    apportion(lines);
    giveHomeTheRest(lines, rules.homeJurisdiction);
    const bool unchanged = std::ranges::all_of(lines, hasReportedMiles);
    for (Record& line : lines) {
        if (unchanged)
            line.set({{"audfees", line["origfees"]}, {"audpercent", line["origpercent"]}});
        if (rules.ror)
            assessHomeInFull(line, rules.homeJurisdiction);
        if (rules.sba)
            denyRefund(line);
    }
}

Decimal netFee(const Record& line) {
    return line.number("audfees") - line.number("origfees");
}

Decimal feesDue(const Record& line) {
    return std::max(netFee(line), Decimal());
}

Decimal refund(const Record& line) {
    return std::max(-netFee(line), Decimal());
}

} // namespace ordavo::irp
