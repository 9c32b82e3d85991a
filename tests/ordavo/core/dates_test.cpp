/*
 * Pins down how typed dates are read and where the month, quarter and age helpers draw their
 * limits.
 */
#include "ordavo/core/dates.h"

#include <gtest/gtest.h>

namespace ordavo {

TEST(Dates, ReadsTwoDigitYearsFrom1931To2030) {
    EXPECT_EQ(parseDate(u"3/31/30"), QDate(2030, 3, 31));
    EXPECT_EQ(parseDate(u" 03/31/31"), QDate(1931, 3, 31));
    EXPECT_EQ(dateText(parseDate(u"2-9-2024")), "02/09/2024");
    for (const QString text : {"", "02/30/2024", "3/31/202", "3/31/95, 6/30/96"})
        EXPECT_FALSE(parseDate(text).isValid()) << qPrintable(text);
}

TEST(Dates, KnowsQuarterAndMonthEnds) {
    EXPECT_TRUE(goodmonthend({2004, 6, 30}));
    // The end of February is a month's end but not a quarter's, so it is refused.
    for (const QDate date : {QDate(2004, 6, 29), QDate(2004, 2, 29), QDate()})
        EXPECT_FALSE(goodmonthend(date));
    // Despite its name this gives the quarter's end, and endofthismonth() the calendar month's.
    EXPECT_EQ(endofmonth({2007, 11, 5}), QDate(2007, 12, 31));
    EXPECT_EQ(startofquarter({2007, 12, 31}), QDate(2007, 10, 1));
    EXPECT_EQ(startofquarter({2008, 3, 31}), QDate(2008, 1, 1));
    EXPECT_EQ(endofthismonth({2004, 2, 10}), QDate(2004, 2, 29));

    const QDate today(2024, 12, 15);
    // Exactly 3650 days back still passes, one more does not.
    EXPECT_TRUE(gooddate(today.addDays(-3650), today));
    EXPECT_FALSE(gooddate(today.addDays(-3651), today));
    EXPECT_FALSE(gooddate({}, today));
}

} // namespace ordavo
