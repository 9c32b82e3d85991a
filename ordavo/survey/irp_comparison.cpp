/*
 * Merges two sources into one row per jurisdiction. The lines of the IFTA returns are added up
 * first, and the registered IRP miles are then put beside them. Both passes go through rowFor, so
 * a jurisdiction found in only one source still gets a row; those known only from the
 * registrations follow after the others.
 */
#include "ordavo/survey/irp_comparison.h"

#include "ordavo/store/store.h"
#include "ordavo/store/views.h"

#include <QSet>

#include <algorithm>

namespace ordavo::survey {
namespace {

// Adding a row may move the others in memory, so use the returned reference before the next call.
Record& rowFor(Records& rows, const QString& jurisdiction) {
    const auto found = std::ranges::find(rows, jurisdiction, [](const Record& row) { return row.text("jur"); });
    return found != rows.end() ? *found : rows.emplace_back(irpIftaTable(), Assignments{{"jur", jurisdiction}});
}

} // namespace

const TablePtr& irpIftaTable() {
    static const TablePtr table =
        makeTable("irpifta", {field::text("jur", 2), field::number("iftamiles"), field::number("irpmiles"),
                              field::date("recyearbeg"), field::date("recyearend")});
    return table;
}

Records compareIrpWithIfta(Store& store, const Context& context) {
    const QDate first = context.gperiodbeg, last = context.gperiodend;
    Records rows;
    store.forEach(
        ofAudit("if_qtrjr", context.gauditid).whereBetween("retperiod", first, last).orderBy("jurisdict"),
        [&](const Record& line) { rowFor(rows, line.code("jurisdict")).add("iftamiles", line.number("totmiles")); });

    // A record year counts only if it lies wholly within the period. One that starts a day before
    // the period is left out, even if it ends inside.
    QSet<QString> years;
    store.forEach(view("v_ir_yr", context)
                      .where("recordyrbeg", Query::Test::AtLeast, first)
                      .where("recordyrend", Query::Test::AtMost, last),
                  [&](const Record& year) { years << year.keyid(); });
    store.forEach(ofAudit("ir_yrjr", context.gauditid).whereSame("atype", "A").orderBy("jur"), [&](const Record& line) {
        if (years.contains(line.text("yr_keyid")))
            rowFor(rows, line.code("jur"))
                .set({{"irpmiles", line["origmiles"]}, {"recyearbeg", first}, {"recyearend", last}});
    });
    return rows;
}

} // namespace ordavo::survey
