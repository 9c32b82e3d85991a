#include "ordavo/core/dates.h"
#include "ordavo/exchange/registration/audit_rows.h"
#include "ordavo/exchange/registration/inloads.h"

#include <QRegularExpression>

#include <map>

namespace ordavo::exchange {
namespace {

enum class LineKind { Account, Fein, Schedule, Other };

LineKind kindOf(const DownloadLine& line) {
    const QString label = line.text("junk");
    if (label.contains("B#"))
        return LineKind::Account;
    if (label.contains("FEIN"))
        return LineKind::Fein;
    return label.contains("SCHDL") ? LineKind::Schedule : LineKind::Other;
}

QString fuelTypeOf(const DownloadLine& line) {
    static const QHash<QString, QString> names = {
        {"D", "DIESEL"},  {"G", "GASOLINE"}, {"H", "GASOHOL"}, {"P", "PROPANE"}, {"C", "CNG"}, {"L", "LNG"},
        {"E", "ETHANOL"}, {"M", "METHANOL"}, {"I", "E85"},     {"J", "M85"},     {"A", "A85"}};
    QString name = names.value(line.row.code("fueltype"));
    if (name.isEmpty())
        throw Error(QString("\"%1\" is not a fuel code.").arg(line.text("fueltype")));
    return name;
}

QDate quarterEndOf(const DownloadLine& line) {
    static const QRegularExpression digits("^[0-9]{1,2}$");
    const QString monthText = line.text("monthqz");
    const QDate month(readYear(line.text("yearqz")), digits.match(monthText).hasMatch() ? monthText.toInt() : 0, 1);
    if (!month.isValid())
        throw Error(QString("\"%1\" is not a month.").arg(line.text("monthqz")));
    return endofthismonth(month);
}

std::vector<Value> quarterKey(const DownloadLine& line) {
    return {fuelTypeOf(line), quarterEndOf(line)};
}

/// Surcharge lines too, though only their quarter is taken.
void requireLayout(const DownloadLine& line) {
    constexpr int accountColumns = 3; // "B#", the account number, the name
    constexpr int feinColumns = 2;
    switch (kindOf(line)) {
    case LineKind::Account: return line.requireColumns(accountColumns);
    case LineKind::Fein: return line.requireColumns(feinColumns);
    case LineKind::Schedule:
        line.requireColumns();
        line.requireNumbers();
        quarterKey(line);
        line.jurisdiction("jurisdict");
        return;
    case LineKind::Other: return line.requireUncut({"B#", "FEIN", "SCHDL"});
    }
}

void addQuarters(const Download& download, AuditRows& quarters) {
    std::map<QStringList, std::vector<Value>> inOrder;
    forEachLine(download, [&](const DownloadLine& line) {
        if (kindOf(line) == LineKind::Schedule)
            inOrder[{line.text("fueltype"), line.text("yearqz"), line.text("monthqz")}] = quarterKey(line);
    });
    for (const auto& [order, key] : inOrder)
        quarters.findOrAdd(key);
}

void takeSchedule(const DownloadLine& line, const Record& quarter, AuditRows& jurisdictions) {
    Record& row = jurisdictions.findOrAdd({quarter.keyid(), line.jurisdiction("jurisdict")});
    for (const FieldName field : {"taxrate", "totmiles", "taxmiles", "paidgals"})
        row.set(field, line.row[field]);
    row.set({{"retperiod", quarter["retperiod"]},
             {"fueltype", quarter["fueltype"]},
             {"totgals", line.row["paidgals"]},
             {"txorcred", line.row["tottaxpaid"]}});
}

void totalQuarters(AuditRows& quarters, AuditRows& jurisdictions) {
    QHash<QString, Records> byQuarter;
    for (const Record& row : jurisdictions.rows())
        byQuarter[row.text("qtrkeyid")].push_back(row);
    for (Record& quarter : quarters.rows()) {
        const Records& rows = byQuarter[quarter.keyid()];
        const Decimal miles = sum(rows, "totmiles");
        const Decimal gallons = sum(rows, "paidgals");
        quarter.set({{"qtotmiles", miles}, {"taxablemilesc", sum(rows, "taxmiles")}, {"qtotgals", gallons}});
        if (gallons > 0)
            quarter.set("qavempg", (miles / gallons).rounded(2));
    }
}

} // namespace

void addNewTaxpayer(Store& store, Context& context) {
    context.chooseAudit(
        store.insert("taxpayer", {{"name", "New Taxpayer"}, {"taxtypecode", "IF"}, {"taxtype1", "IFTA"}}));
    context.gfueltype.clear();
    context.gretperiod = context.gquarterid = QDate();
}

void getifta(Store& store, Context& context, const Download& download) {
    if (std::ranges::count(download, LineKind::Other, kindOf) == std::ssize(download))
        throw Error("This file holds no IFTA information.");
    forEachLine(download, requireLayout);
    inload(store, context, [&](Record& taxpayer, Context& next) {
        AuditRows quarters(store, "if_qtr", taxpayer.keyid(), {"fueltype", "retperiod"});
        AuditRows jurisdictions(store, "if_qtrjr", taxpayer.keyid(), {"qtrkeyid", "jurisdict"});
        addQuarters(download, quarters);
        forEachLine(download, [&](const DownloadLine& line) {
            const LineKind kind = kindOf(line);
            if (kind == LineKind::Account)
                taxpayer.set({{"accountid", line.text("fueltype")}, {"name", line.text("surchrg")}});
            else if (kind == LineKind::Fein)
                taxpayer.set("fedid", next.gownerjur + line.text("fueltype"));
            else if (kind == LineKind::Schedule && !line.row.code("surchrg").startsWith('Y'))
                takeSchedule(line, quarters.findOrAdd(quarterKey(line)), jurisdictions);
        });
        totalQuarters(quarters, jurisdictions);
        quarters.save();
        jurisdictions.save();

        // The period begins with its first return's quarter: begun on that quarter's last day, it would leave the
        // quarter out of the interest sheets, and so free of interest.
        if (const auto span = quarters.dateSpan("retperiod", "retperiod")) {
            taxpayer.set({{"audbegpd", startofquarter(span->first)}, {"audendpd", span->second}});
            next.gqtrkeyid = quarters.rows().back().keyid();
        }
    });
}

} // namespace ordavo::exchange
