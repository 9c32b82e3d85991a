/*
 * Ties a registration year to its lines: it makes the year current, selects and labels its lines,
 * and writes their sums back onto the year's record.
 */
#include "ordavo/irp/years.h"

#include "ordavo/store/views.h"

namespace ordavo::irp {

void chooseYear(const Record& year, Context& context) {
    context.gyearirpid = year.keyid();
    context.gyearendingdate = year.date("regyearend");
    context.gsry = year.text("sry");
    context.gfleet_no = year.text("fleet_no");
    context.gsupplimentno = year.number("suppliment");
    context.girpaccntno = year.text("irpaccnt");
    context.set("grecordyrend", year["recordyrend"]);
}

Query linesOf(const Record& year) {
    // Only the year's key is set in this context, so the result does not depend on which year
    // chooseYear() made current.
    return view("v_ir_yrjr", {.gyearirpid = year.keyid()});
}

void attachToYear(Record& line, const Record& year) {
    // The values are copied now; a later change to the year does not reach the line by itself.
    line.set({{"taxpayerid", year["taxpayerid"]},
              {"yr_keyid", year.keyid()},
              {"recordyear", year["recordyrend"]},
              {"sryjr", year["sry"]},
              {"fleet_nojr", year["fleet_no"]},
              {"yearendingdatejr", year["regyearend"]}});
}

void totalReported(Record& year, const Records& lines) {
    year.set({{"totalmiles", sum(lines, "origmiles")},
              {"totalfees", sum(lines, "origfees")},
              {"totalpercentage", sum(lines, "origpercent")}});
}

void totalAudited(Record& year, const Records& lines) {
    year.set("atotalmiles", sum(lines, "audmiles"));
}

} // namespace ordavo::irp
