/*
 * Fills the print data of a registration audit with row sets and variables. addRegistration loads
 * the audit's tables, then derives the joined lines, the fee totals and the period texts from the
 * sets it has just added. It also reads the `states` set, and addEngagementText reads `comments`
 * and `v_taxpayer`; the caller must have added these before.
 */
#include "ordavo/reports/irp/paper_data.h"

#include "ordavo/core/dates.h"
#include "ordavo/reports/irp/fee_rows.h"
#include "ordavo/reports/period_texts.h"
#include "ordavo/reports/row_sets.h"
#include "ordavo/store/store.h"
#include "ordavo/store/views.h"

namespace ordavo::reports {
namespace {

// Each name serves both as a variable for the papers and as a placeholder in the engagement text,
// where "<<cProNoun2>>" becomes "we".
constexpr std::pair<const char*, const char*> pronouns[] = {
    {"cAudGroup", ""}, {"cProNoun", "We"}, {"cProNoun2", "we"}, {"cProNoun3", "us"}, {"cProNoun4", "our"}};

void setTotals(print::PrintData& data, const Records& years) {
    // Added up over the years, not over their lines, each of which repeats the penalty of its
    // year.
    const Decimal penalty = sum(years, "apenalty"), fees = sum(years, "atotalfees");
    data.set("girppenalty", penalty).set("girptaxdue", fees).set("girptotal", penalty + fees);
}

QString merge(QString text, const Record& taxpayer) {
    // Replaces every occurrence. A placeholder that is not filled here stays in the text as it is.
    const auto fill = [&](const QString& name, const QString& value) { text.replace("<<" + name + ">>", value); };
    const QString ofAudit = "v_taxpayer.";
    for (const char* field : {"audbegdt", "irp_enddate", "irp_begdate", "confirmdat"})
        fill(ofAudit + field, dateText(taxpayer.date(field)));
    for (const char* field : {"ngage3pers", "audrphone", "audrname", "audrtitle"})
        fill(ofAudit + field, taxpayer.text(field).trimmed());
    for (const auto& [name, word] : pronouns)
        fill(name, word);
    return text;
}

} // namespace

void addRegistration(print::PrintData& data, Store& store, const Context& context, const QString& currentYear) {
    // Empty rows carry no table that could tell their fields, so the shape of the query goes along
    // with them.
    const auto add = [&](const char* name, const Query& query) { data.add(name, store.load(query), query.shape()); };
    const auto allLines = [&] { return ofAudit("ir_yrjr", context.gauditid); };
    for (const char* name : {"v_ir_yr", "v_trucks", "v_if_qtr", "v_if_jrtax"})
        add(name, view(name, context));
    add("v_transmittal", allLines());
    add("V_IRYRJRX", allLines().where("yr_keyid", currentYear).orderBy("supplimentno"));

    const Records years = data.rowSet("v_ir_yr").rows;
    const Records lines = linesWithYears(data.rowSet("v_transmittal").rows, years);
    data.add("v_ir_yrjr2", sorted(lines, "irpaccnt, regyearbeg, supplimentno, jur"))
        .add("v_temp", feesByJurisdiction(withStateNames(lines, data.rowSet("states").rows)));
    setTotals(data, years);
    setPeriodTexts(data, years);
    // Copies the variable that setPeriodTexts has set, so it must come after that call.
    data.set("greg2period", data.variable("gregperiod").value());
}

void addEngagementText(print::PrintData& data) {
    for (const auto& [name, word] : pronouns)
        data.set(name, word);
    const Records& texts = data.rowSet("comments").rows;
    const Records& audit = data.rowSet("v_taxpayer").rows;
    // Only the first row of each set is used, and the text is blank if either set is empty.
    data.set("merge", texts.empty() || audit.empty() ? QString() : merge(texts.front().text("engage4"), audit.front()));
}

} // namespace ordavo::reports
