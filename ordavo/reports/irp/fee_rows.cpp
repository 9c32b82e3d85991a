/*
 * Prepares the jurisdiction lines of a registration audit for sorting, grouping and totals. Each
 * step returns new rows and leaves its input as it was. The steps build on each other:
 * feesByJurisdiction needs the year fields from linesWithYears and the names from withStateNames.
 */
#include "ordavo/reports/irp/fee_rows.h"

#include "ordavo/core/text.h"
#include "ordavo/reports/row_sets.h"

#include <QHash>

namespace ordavo::reports {
namespace {

// The numbers are stored in `ordrtype`, so the order of the names here is the order in print.
enum PrintOrder { Actual = 1, FirstYearEstimate, EstimateFoundActual, OtherEstimate, Other };

// The audited type decides; the reported one matters only where the audit found "A". A line
// reported as "C" and audited as "A" gets order 3 and the class "AC" on both sides.
PrintOrder printOrder(const QString& reported, const QString& audited) {
    if (audited == "A")
        return reported == "C" ? EstimateFoundActual : Actual;
    if (audited == "B")
        return FirstYearEstimate;
    return audited.startsWith('E') ? OtherEstimate : Other;
}

const char* auditedClass(PrintOrder order) {
    if (order == EstimateFoundActual)
        return "AC";
    return order == Actual || order == FirstYearEstimate ? "AB" : "OT";
}

const char* reportedClass(const QString& reported) {
    if (reported == "C")
        return "AC";
    return reported == "A" || reported == "B" ? "AE" : "OT";
}

} // namespace

Records linesWithYears(const Records& lines, const Records& years) {
    return joined(lines, {"yr_keyid"}, years, {"keyid"});
}

Records homeFirst(const Records& lines, const QString& home) {
    return extended(lines, {field::text("thisstate", 3)}, [&](Record& line) {
        // A space sorts before "X", so the home jurisdiction comes first and the others follow by
        // their own code. The matching lines all take the text of `home`, which keeps them in one
        // group.
        line.set("thisstate", sameText(line.text("jur"), home) ? " " + home : "X" + line.text("jur"));
    });
}

Records classified(const Records& lines) {
    return extended(lines, {field::number("ordrtype"), field::text("gatype", 2), field::text("gtype", 2)},
                    [](Record& line) {
                        const PrintOrder order = printOrder(line.code("type"), line.code("atype"));
                        line.set({{"ordrtype", int(order)},
                                  {"gatype", auditedClass(order)},
                                  {"gtype", reportedClass(line.code("type"))}});
                    });
}

Records withStateNames(const Records& lines, const Records& states) {
    QHash<QString, QString> names;
    for (const Record& state : states)
        names.insert(state.code("stcode"), state.text("stname"));
    const Records known = filtered(lines, [&](const Record& line) { return names.contains(line.code("jur")); });
    return extended(known, {field::memo("stname")}, [&](Record& line) {
        // The jurisdiction is rewritten as its code because summed compares it as stored;
        // otherwise two spellings of one code would give two rows.
        line.set({{"jur", line.code("jur")}, {"stname", names.value(line.code("jur"))}});
    });
}

// The years, account and name come from the last line of each jurisdiction, so the order of the
// lines decides which year is shown.
Records feesByJurisdiction(const Records& lines) {
    return summed(lines, {"jur"}, {{"totaudfees", "audfees"}, {"totorigfees", "origfees"}, {"totapenalty", "apenalty"}},
                  {"regyearbeg", "regyearend", "irpaccnt", "stname"});
}

} // namespace ordavo::reports
