/*
 * Finds the codes under which an audit reports jurisdictions, and adds missing ones to a quarter's
 * return. addiftajur looks the return up by the context's period and fuel type, makes it current,
 * and then reads its lines; addJurisdictions repeats this for a list. Since a jurisdiction may
 * have two codes, lines are compared by their standard code.
 */
#include "ordavo/survey/quarter_lines.h"

#include "ordavo/core/jurisdiction_codes.h"
#include "ordavo/core/text.h"
#include "ordavo/ifta/tax_rates.h"
#include "ordavo/store/store.h"
#include "ordavo/store/views.h"

namespace ordavo::survey {

QStringList reportedJurisdictions(Store& store, const Context& context, QDate returnPeriod) {
    QStringList codes;
    store.forEach(view("v_if_jrtax", context).where("retperiod", returnPeriod).only({"jurisdict"}),
                  [&](const Record& line) { codes << line.code("jurisdict"); });
    return codes;
}

QString codeAsReported(Store& store, const QString& auditId, QDate returnPeriod, const QString& code) {
    const QString other = otherCode(code);
    if (other.isEmpty())
        return code;
    // Places run from narrow to wide, and each is tried with both codes before the next. The other
    // code in this return period thus wins over the given code in another period.
    const std::pair<Query, FieldName> places[] = {
        {ofAudit("if_qtrjr", auditId).where("retperiod", returnPeriod), "jurisdict"},
        {ofAudit("if_qtrjr", auditId), "jurisdict"},
        {ofAudit("ir_yrjr", auditId), "jur"}};
    for (const auto& [lines, field] : places) {
        for (const QString& spelling : {code, other}) {
            if (store.count(Query(lines).whereSame(field, spelling)) > 0)
                return spelling;
        }
    }
    return code;
}

bool isIftaMember(const QString& code) {
    // Mileage reports write Yukon as YK, the map as YT.
    static const QStringList outsiders{"AK", "YK", "YT", "MX", "DC", "NT"};
    // The test is by exclusion, so an unknown code counts as a member.
    return !outsiders.contains(normalized(code));
}

LineAdded addiftajur(Store& store, Context& context, const QString& code) {
    const std::optional<Record> quarter = store.first(
        view("v_if_qtr", context).where("retperiod", context.gquarterid).whereSame("fueltype", context.gfueltype));
    if (!quarter)
        return LineAdded::QuarterNotFound;
    // Set before the view of lines is built from the same context, and kept even when the line is
    // already there.
    context.gqtrkeyid = quarter->keyid();
    const auto isThisOne = [&](const Record& line) {
        return standardCode(line.text("jurisdict")) == standardCode(code);
    };
    if (std::ranges::any_of(store.load(view("v_if_qtrjr", context).only({"jurisdict"})), isThisOne))
        return LineAdded::AlreadyThere;

    Record line = Store::create("if_qtrjr", {{"qtrkeyid", quarter->keyid()},
                                             {"taxpayerid", context.gauditid},
                                             {"retperiod", quarter->date("retperiod")},
                                             {"fueltype", quarter->text("fueltype")},
                                             {"jurisdict", normalized(code)}});
    // The lookup gets a record whose period, fuel type and jurisdiction are set, and runs before
    // the save so that the rates are stored with the line.
    ifta::RateTable(store).gettaxratesjrtax(line);
    store.save(line);
    return LineAdded::Yes;
}

bool addJurisdictions(Store& store, Context& context, const QStringList& codes) {
    // A line that is already there counts as success. The first code without a return ends the
    // loop, and an empty list gives true and leaves the context as it was.
    return std::ranges::all_of(
        codes, [&](const QString& code) { return addiftajur(store, context, code) != LineAdded::QuarterNotFound; });
}

} // namespace ordavo::survey
