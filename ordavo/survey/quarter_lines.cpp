#include "ordavo/survey/quarter_lines.h"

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

bool isIftaMember(const QString& code) {
    // Mileage reports write Yukon as YK, the map as YT.
    static const QStringList outsiders{"AK", "YK", "YT", "MX", "DC", "NT"};
    return !outsiders.contains(normalized(code));
}

LineAdded addiftajur(Store& store, Context& context, const QString& code) {
    const std::optional<Record> quarter = store.first(
        view("v_if_qtr", context).where("retperiod", context.gquarterid).whereSame("fueltype", context.gfueltype));
    if (!quarter)
        return LineAdded::QuarterNotFound;
    context.gqtrkeyid = quarter->keyid();
    if (store.count(view("v_if_qtrjr", context).whereSame("jurisdict", code)) > 0)
        return LineAdded::AlreadyThere;

    Record line = Store::create("if_qtrjr", {{"qtrkeyid", quarter->keyid()},
                                             {"taxpayerid", context.gauditid},
                                             {"retperiod", quarter->date("retperiod")},
                                             {"fueltype", quarter->text("fueltype")},
                                             {"jurisdict", normalized(code)}});
    ifta::RateTable(store).gettaxratesjrtax(line);
    store.save(line);
    return LineAdded::Yes;
}

} // namespace ordavo::survey
