/*
 * Turns a checked IFTA download into the current audit's quarterly returns and their jurisdiction
 * rows, and adds the empty audit that such a download fills. The quarters are made first, in
 * sorted order, because each jurisdiction row is keyed by the key id of its quarter. Once the
 * lines are taken, the jurisdiction rows are summed into their quarters, and only then are both
 * sets saved and the audit period set.
 */
#include "ordavo/core/dates.h"
#include "ordavo/exchange/registration/audit_rows.h"
#include "ordavo/exchange/registration/inloads.h"

#include <map>

namespace ordavo::exchange {
namespace {

// The keys are also the fuel codes that the layout accepts, so a code added here is both allowed
// and translated.
const QHash<QString, QString>& fuelTypes() {
    static const QHash<QString, QString> names = {
        {"D", "DIESEL"},  {"G", "GASOLINE"}, {"H", "GASOHOL"}, {"P", "PROPANE"}, {"C", "CNG"}, {"L", "LNG"},
        {"E", "ETHANOL"}, {"M", "METHANOL"}, {"I", "E85"},     {"J", "M85"},     {"A", "A85"}};
    return names;
}

/// A figure of a schedule line, of the field of the jurisdiction's return that it is stored in.
CellKind figure(FieldName field) {
    return numberFor("if_qtrjr", field).orBlank();
}

/// Lines of other kinds, such as a closing total, are left alone.
const FileLayout& iftaLayout() {
    const CellKind any = CellKind::text(0).orBlank();
    static const FileLayout layout{
        .rows = {{.name = "account line",
                  .cells = {{"mark", any},
                            {"account", textFor("taxpayer", "accountid").orBlank()},
                            {"name", textFor("taxpayer", "name").orBlank()}},
                  .mark = "B#"},
                 {.name = "FEIN line", .cells = {{"mark", any}, {"FEIN", CellKind::fein()}}, .mark = "FEIN"},
                 {.name = "schedule line",
                  .cells = {{"mark", any},
                            {"fuel code", CellKind::oneOf(fuelTypes().keys(), "a fuel code")},
                            {"surcharge", any},
                            {"month", CellKind::month()},
                            {"year", CellKind::year()},
                            {"jurisdiction", CellKind::jurisdiction()},
                            {"tax rate", figure("taxrate")},
                            {"total miles", figure("totmiles")},
                            {"taxable miles", figure("taxmiles")},
                            {"tax-paid gallons", figure("paidgals")},
                            {"tax due", figure("txorcred")}},
                  .mark = "SCHDL"}},
        .holds = "IFTA information"};
    return layout;
}

bool isSchedule(const CheckedLine& line) {
    return line.is("schedule line");
}

// The first of the month makes a valid date for any month. Code "D" with month 3 of 2024 gives
// "DIESEL" and what endofthismonth returns for 1 March 2024.
std::vector<Value> quarterKey(const CheckedLine& line) {
    const QDate month(line["year"].number().toInt(), line["month"].number().toInt(), 1);
    return {fuelTypes().value(line.text("fuel code")), endofthismonth(month)};
}

// The map sorts by fuel code, year and month, so new quarters are added in that order whatever the
// order of the lines. The code's letter counts, not its name: "G" (GASOLINE) comes before "H"
// (GASOHOL). The many lines of one quarter fall on one map key. Surcharge lines count here too,
// though getifta takes no figures from them.
void addQuarters(const CheckedLines& lines, AuditRows& quarters) {
    std::map<QStringList, std::vector<Value>> inOrder;
    for (const CheckedLine& line : lines)
        if (isSchedule(line))
            inOrder[{line.written("fuel code"), line.written("year"), line.written("month")}] = quarterKey(line);
    for (const auto& [order, key] : inOrder)
        quarters.findOrAdd(key);
}

// The row is looked up by quarter and jurisdiction, so a second line for the same pair replaces
// the figures of the first instead of adding to them. The tax-paid gallons go into both `paidgals`
// and `totgals`.
void takeSchedule(const CheckedLine& line, const Record& quarter, AuditRows& jurisdictions) {
    Record& row = jurisdictions.findOrAdd({quarter.keyid(), line["jurisdiction"]});
    row.set({{"taxrate", line["tax rate"]},
             {"totmiles", line["total miles"]},
             {"taxmiles", line["taxable miles"]},
             {"paidgals", line["tax-paid gallons"]},
             {"retperiod", quarter["retperiod"]},
             {"fueltype", quarter["fueltype"]},
             {"totgals", line["tax-paid gallons"]},
             {"txorcred", line["tax due"]}});
}

// Sums the stored rows, not the download's lines, so a figure that a later line replaced is not
// counted. Must run after the last schedule line is taken and before the quarters are saved.
void totalQuarters(AuditRows& quarters, AuditRows& jurisdictions) {
    QHash<QString, Records> byQuarter;
    for (const Record& row : jurisdictions.rows())
        byQuarter[row.text("qtrkeyid")].push_back(row);
    for (Record& quarter : quarters.rows()) {
        // A quarter without jurisdiction rows, such as one with surcharge lines only, gets an
        // empty list here.
        const Records& rows = byQuarter[quarter.keyid()];
        const Decimal miles = sum(rows, "totmiles");
        const Decimal gallons = sum(rows, "paidgals");
        quarter.set({{"qtotmiles", miles}, {"taxablemilesc", sum(rows, "taxmiles")}, {"qtotgals", gallons}});
        // Guards the division: without gallons there is no average, and `qavempg` is left as it
        // was. With 1200 miles and 185 gallons it becomes 6.49.
        if (gallons > 0)
            quarter.set("qavempg", (miles / gallons).rounded(2));
    }
}

} // namespace

void addNewTaxpayer(Store& store, Context& context) {
    context.chooseAudit(
        store.insert("taxpayer", {{"name", "New Taxpayer"}, {"taxtypecode", "IF"}, {"taxtype1", "IFTA"}}));
    // The new audit has no quarters yet, so the context must not go on pointing at a fuel type and
    // period of another one.
    context.gfueltype.clear();
    context.gretperiod = context.gquarterid = QDate();
}

void getifta(Store& store, Context& context, const Download& download) {
    // Checked before the inload begins, so a refused file never reaches the audit's rows.
    const CheckedLines lines = checkDownload(iftaLayout(), download);
    inload(store, context, [&](Record& taxpayer, Context& next) {
        AuditRows quarters(store, "if_qtr", taxpayer.keyid(), {"fueltype", "retperiod"});
        AuditRows jurisdictions(store, "if_qtrjr", taxpayer.keyid(), {"qtrkeyid", "jurisdict"});
        addQuarters(lines, quarters);
        forEachLine(lines, [&](const CheckedLine& line) {
            if (line.is("account line"))
                taxpayer.set({{"accountid", line["account"]}, {"name", line["name"]}});
            else if (line.is("FEIN line"))
                // The number alone, so that one written 12-3456789 fits the field too.
                taxpayer.set("fedid", next.gownerjur + line.text("FEIN").remove('-'));
            else if (isSchedule(line) && !line.text("surcharge").toUpper().startsWith('Y'))
                takeSchedule(line, quarters.findOrAdd(quarterKey(line)), jurisdictions);
        });
        totalQuarters(quarters, jurisdictions);
        quarters.save();
        jurisdictions.save();

        // The period begins with its first return's quarter: begun on that quarter's last day, it would leave the
        // quarter out of the interest sheets, and so free of interest.
        if (const auto span = quarters.dateSpan("retperiod", "retperiod")) {
            taxpayer.set({{"audbegpd", startofquarter(span->first)}, {"audendpd", span->second}});
            // The span came from these rows, so there is a last one to take. It becomes the
            // context's current quarter.
            next.gqtrkeyid = quarters.rows().back().keyid();
        }
    });
}

} // namespace ordavo::exchange
