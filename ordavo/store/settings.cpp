#include "ordavo/store/settings.h"

#include "ordavo/store/seed.h"
#include "ordavo/store/store.h"

namespace ordavo {
namespace {

constexpr int currencyDecimals = 4;

/// A number keeps as many decimals as its text has characters after the first point.
Value optionValue(const QString& text, const QString& type) {
    const qsizetype point = text.indexOf('.');
    if (type == "L")
        return text.contains('T', Qt::CaseInsensitive) || text.contains('Y', Qt::CaseInsensitive);
    if (type == "N")
        return Value(Decimal::leading(text), point < 0 ? 0 : int(text.size() - point - 1));
    if (type == "Y" && point >= 0)
        return Value(Decimal::leading(text).rounded(currencyDecimals), currencyDecimals);
    if (type == "Y")
        return Decimal::leading(text).rounded(currencyDecimals);
    return text;
}

} // namespace

void loadSettings(Store& store, Context& context) {
    context.gauditorname = auditorName(store);
    for (const char* name : {"grepstateanddept",
                             "grepdivision",
                             "grepstateaddress1",
                             "grepstateaddress2",
                             "grepstatename",
                             "grepstatename1",
                             "grepdeptname",
                             "grepdivisionname",
                             "grepdivisionnamepc",
                             "grepdecal_directortitle",
                             "grepenglthd_governor",
                             "grepenglthd_secretary",
                             "grepenglthd_govname",
                             "grepenglthd_secname",
                             "grepequalopemp",
                             "grepjx30dayl_statement7",
                             "grepjx30dayl_statement8",
                             "grepjx30dayl_statement9",
                             "grepjx30dayl_statement10",
                             "grepjx30dayl_statement11",
                             "greppreaudit2_wepurchase",
                             "grepstateab"})
        context.set(name, ""); // Layouts read these even when no option names them.
    for (const Record& option : store.load(Query("options")))
        applyOption(option, context);
    for (const Record& text : readSeedRows(":/data/report_texts.tsv", "options"))
        context.set(text.text("param"), text.text("value"));
}

void applyOption(const Record& option, Context& context) {
    const QString name = option.text("param").trimmed().toLower();
    context.set(name, optionValue(option.text("value").trimmed(), option.code("type")));
    if (name == "gownerjur")
        context.gownerstate = context.gownerjur = context.gownerjur.toUpper();
}

QString auditorName(Store& store) {
    const std::optional<Record> user = store.first(Query("user"));
    return user ? (user->text("firstname").trimmed() + ' ' + user->text("lastname").trimmed()).trimmed() : QString();
}

} // namespace ordavo
