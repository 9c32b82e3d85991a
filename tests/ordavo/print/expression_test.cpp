/*
 * Checks the expressions and bookmark definitions that fill printed documents, using the same
 * three trips as data. Expressions are run inside braces through the markup parser, so the quoting
 * and format rules of the markup are tested with them.
 */
#include "ordavo/core/error.h"
#include "ordavo/print/markup/text.h"
#include "ordavo/print/word/definitions.h"
#include "tests/ordavo/print/fixtures.h"

namespace ordavo::print {
namespace {

using Cases = std::vector<std::pair<QString, QString>>;

QString evaluated(const QString& value) {
    const PrintData data = threeTrips();
    return plainText(parseText('{' + value + '}'), Scope(data));
}

TEST(Expression, ComputesAndFormats) {
    // Comparison ignores case and trailing blanks but not a longer text. The branch that iif does
    // not choose is never looked up, so its unknown name raises no error. In the list, outer means
    // the trip being listed: two trips share a unit and one stands alone, hence 221.
    const Cases cases = {
        {"1 + 2 * 3 - -4 / 8", "7.5"},
        {"not 1 = 2 and (.F. .or. 'ab ' = 'AB')", "Yes"},
        {"'T1' = 'T10'", "No"},
        {"5 / 0", "0"},
        {"iif(rate, 'a:b}', nosuchname)", "a:b}"},
        {"Trips.Miles * RATE:money", "$258.11"},
        {"-0.005:money", "-$0.01"},
        {"-0.004:amount", "0.00"},
        {"12345678.5:999,999", "12,345,679"},
        {"-5:(9.99)", "(5.00)"},
        {"0.4:whole z", ""},
        {"sum(miles)", "1300.25"},
        {"sum(trips, miles, unit = 'T1')", "1300.5"},
        {"sum(miles, long)", "1200.5"},
        {"count(long) + count(none) + count(trips, miles < 0)", "2"},
        {"list(trips, count(trips, unit = outer.unit), '')", "221"},
        {"sum(none, anything) + none.anything", "0"},
        {"day + 1:long", "April 1, 2024"},
        {"date():quarter", "1Q 2025"},
        {"join(', ', grepnothing, gownerjur, last(day), 7)", "QZ, 7"},
        {"remark:yesno", "☐\u00a0Yes\u00a0\u00a0\u00a0☐\u00a0No"},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(evaluated(source), expected) << source.toStdString();
}

TEST(Expression, RefusesWhatItCannotKnow) {
    // The 5000 brackets must end in an Error and not exhaust the stack.
    for (const QString& source : QStringList{"milez", "trips.milez", "nothing.miles", "unit * 2", "day > 3", "1 +",
                                             "1 2", "filetostr('x')", "abs()", "1:mony", QString(5000, '(')})
        EXPECT_THROW(evaluated(source), Error) << source.left(20).toStdString();
}

TEST(BookmarkDefinition, GoesByItsFirstCharacter) {
    // Without a format line, Tmiles is plain text. The untaken IF holds an inner IF with its own
    // ELSE, which must be skipped as a whole, leaving 1200.5 * 2 = 2401.
    const Cases cases = {
        {" c' a ' + unit + ' '\r\n", "a T1"},
        {"Tmiles\r\n999,999.99\r\n", "1,200.50"},
        {"Tmiles", "Tmiles"},
        {"\" as it stands ", "as it stands"},
        {"Px = miles * 2\r\nIF x > 9999\r\ncretval = 'a'\r\nIF 1\r\nELSE\r\nx = bad\r\nENDIF\r\nELSE\r\ncretval = "
         "x\r\nENDIF",
         "2401"},
        {"Xyz", "Xyz"},
    };
    for (const auto& [tablefield, expected] : cases)
        EXPECT_EQ(bookmarkValue(tablefield, threeTrips()), expected);
    // Unquoted names are put in capitals and repeats dropped, while quoted names keep their case.
    EXPECT_EQ(bookmarkNames("a , b,a"), (QStringList{"A", "B"}));
    EXPECT_EQ(bookmarkNames("\"a\",\"B\""), (QStringList{"a", "B"}));
}

} // namespace
} // namespace ordavo::print
