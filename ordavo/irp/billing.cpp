/*
 * Builds the bill of the current audit and stores the fee totals that it shows. Vehicle penalties
 * come first; then each year in the base period is assessed from its lines and adds its own rows.
 * The assessed years are saved together at the end, and the last one loaded becomes the chosen
 * year. The bill itself is returned and not stored.
 */
#include "ordavo/irp/billing.h"

#include "ordavo/core/dates.h"
#include "ordavo/core/text.h"
#include "ordavo/irp/fees.h"
#include "ordavo/irp/years.h"
#include "ordavo/store/store.h"
#include "ordavo/store/views.h"

#include <algorithm>

namespace ordavo::irp {
namespace {

Record billingLine(const QString& item, Decimal cost = 0, int number = 0) {
    // The table description is made on the first call and shared by all later rows.
    static const TablePtr shape =
        makeTable("billing", {field::number("lineno"), field::memo("item"), field::number("cost", 2)});
    return Record(shape, {{"lineno", number}, {"item", item}, {"cost", cost}});
}

QString amountInText(Decimal amount) {
    constexpr int width = 9;
    // Pads on the left to nine characters, so 1234.50 gets two leading blanks; longer amounts are
    // not cut.
    return amount.toString(2).rightJustified(width);
}

Records vehicleLines(const Records& assessed) {
    Records bill;
    for (const Record& vehicle : assessed) {
        // The texts go into one arg call, which replaces the markers in a single pass, so a unit
        // number that contains %2 is printed as it is.
        const QString item = QString("Assessment of vehicle unit no. %1, No. Quarters %2 (Full Fee = %3) Penalty = ")
                                 .arg(vehicle.text("unit_no").trimmed(), vehicle["audquarters"].toString(),
                                      amountInText(vehicle.number("audfullfee")));
        // Vehicles are numbered from 1; the rows for years keep the default number 0.
        bill.push_back(billingLine(item, vehicle.number("audpenalty"), int(bill.size()) + 1));
    }
    return bill;
}

void assessYear(Record& year, const Records& lines, const Context& context) {
    // Without a line for the home jurisdiction its fees, and so the penalty, are 0.
    const auto homeLine =
        std::ranges::find_if(lines, [&](const Record& line) { return sameText(line.text("jur"), context.gownerjur); });
    const Decimal homeFees = homeLine == lines.end() ? 0 : netFee(*homeLine);
    // Home fees of 250.00 at a rate of 10 give a penalty of 25.00. Home fees of -80.00 are stored
    // as they are, with a penalty of 0.
    year.set({{"atotalfees", sum(lines, "audfees") - sum(lines, "origfees")},
              {"penalty", homeFees},
              {"apenalty", homeFees > 0 ? (homeFees * context.girppenaltyrate / 100).rounded(2) : 0}});
}

void addYearLines(Records& bill, const Record& year) {
    const QString begin = dateText(year.date("regyearbeg"));
    const Decimal netFees = year.number("atotalfees");
    const Decimal homeFees = year.number("penalty");
    if (!netFees.isZero())
        bill.push_back(billingLine("Net Fees Registration Year Beginning  " + begin + "      All States ", netFees));
    if (!homeFees.isZero()) // They are part of the line above, so they cost nothing more.
        bill.push_back(billingLine("Norvania Net Fees Reg. Yr. " + begin + "  " + amountInText(homeFees)));
    // A negative home fee has its row above but no penalty row.
    if (homeFees > 0)
        bill.push_back(billingLine("Norvania Penalty For The Year Beginning " + begin, year.number("apenalty")));
    const QString gap = QString("\r\n").repeated(4);
    bill.push_back(billingLine("   " + gap));
    bill.push_back(billingLine(gap));
}

} // namespace

bool liesInBasePeriod(const Record& year, const Context& context) {
    // Both ends are inclusive, and a year that lies only partly inside does not count.
    return year.date("regyearbeg") >= context.gperiodbeg && year.date("regyearend") <= context.gperiodend;
}

Records createbilling(Store& store, Context& context) {
    Records bill = vehicleLines(store.load(view("v_trucks", context).where("audpenalty", Query::Test::Greater, 0)));
    Records years = store.load(view("v_ir_yr", context));
    // Years outside the period are dropped before the loop, so their stored fees stay untouched by
    // the save below.
    std::erase_if(years, [&](const Record& year) { return !liesInBasePeriod(year, context); });
    for (Record& year : years) {
        // The rows are made from the totals that assessYear sets, so it has to run first.
        assessYear(year, store.load(linesOf(year)), context);
        addYearLines(bill, year);
    }
    store.transaction([&] { store.save(years); });
    // With no year in the period the current choice stays, and back() is not called on an empty
    // list.
    if (!years.empty())
        chooseYear(years.back(), context);
    return bill;
}

} // namespace ordavo::irp
