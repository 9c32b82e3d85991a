/*
 * Fills the context with typed variables from stored option rows and a bundled text file, later
 * sources overwriting earlier ones. Each option's type letter decides how its text is converted,
 * and the check of a text before it is accepted shares the number reading with that conversion, so
 * the two agree on what counts as a number.
 */
#include "ordavo/store/settings.h"

#include "ordavo/store/seed.h"
#include "ordavo/store/store.h"

namespace ordavo {
namespace {

constexpr int currencyDecimals = 4;

/// The number that an option's text spells, its commas read as in a number box; 0 when it begins with none. Nothing
/// when a comma stands elsewhere than between groups of three digits: "0,35" is no 35, nor 0.
std::optional<Decimal> optionNumber(QStringView text) {
    if (const std::optional<Decimal> number = Decimal::parse(text))
        return number;
    // Tested before the lenient reading below, which would otherwise take the digits in front of a
    // misplaced comma as the number.
    if (text.contains(u','))
        return std::nullopt;
    return Decimal::leading(text);
}

/// A number keeps as many decimals as its text has characters after the first point.
Value optionValue(const QString& text, const QString& type) {
    const qsizetype point = text.indexOf('.');
    // One T or Y anywhere, in either case, means true; empty text is false.
    if (type == "L")
        return text.contains('T', Qt::CaseInsensitive) || text.contains('Y', Qt::CaseInsensitive);
    const Decimal number = optionNumber(text).value_or(0);
    // "2.50" has its point at index 1 of 4 characters, so it keeps 4 - 1 - 1 = 2 decimals; "25"
    // keeps none.
    if (type == "N")
        return Value(number, point < 0 ? 0 : int(text.size() - point - 1));
    if (type == "Y" && point >= 0)
        return Value(number.rounded(currencyDecimals), currencyDecimals);
    if (type == "Y")
        return number.rounded(currencyDecimals);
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
    // These texts bypass applyOption: names are used as spelled in the file, and values stay text
    // whatever their type.
    for (const Record& text : readSeedRows(":/data/report_texts.tsv", "options"))
        context.set(text.text("param"), text.text("value"));
}

void applyOption(const Record& option, Context& context) {
    const QString name = option.text("param").trimmed().toLower();
    context.set(name, optionValue(option.text("value").trimmed(), option.code("type")));
    // Must follow the set above, which supplies the new value: "tx" then leaves both variables as
    // "TX".
    if (name == "gownerjur")
        context.gownerstate = context.gownerjur = context.gownerjur.toUpper();
}

// Trims as applyOption does. Text without any number still suits a numeric type, since it reads as
// 0; only a misplaced comma is refused.
bool suitsOption(const QString& text, const QString& type) {
    return (type != "N" && type != "Y") || optionNumber(text.trimmed());
}

// The outer trim drops the joining space when either name is blank; without a row the result is an
// empty string.
QString auditorName(Store& store) {
    const std::optional<Record> user = store.first(Query("user"));
    return user ? (user->text("firstname").trimmed() + ' ' + user->text("lastname").trimmed()).trimmed() : QString();
}

} // namespace ordavo
