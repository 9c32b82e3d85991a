/*
 * Checks the decimal number type used for exact amounts: its rounding, its precision at both ends
 * of its range, its refusals and its reading and writing of text.
 */
#include "ordavo/core/decimal.h"

#include <gtest/gtest.h>

namespace ordavo {

TEST(Decimal, RoundsHalvesAwayFromZero) {
    // The exact product is 2.365, a true half, so it must go up to 2.37.
    EXPECT_EQ((11 * 0.215_d).rounded(2), 2.37_d);
    EXPECT_EQ((1500 * 0.009_d).rounded(), 14);
    EXPECT_EQ((3.125_d).rounded(2), 3.13_d);
    EXPECT_EQ((-2.5_d).rounded(), -3);
    EXPECT_EQ((-2.99_d).truncated(1), -2.9_d);
}

TEST(Decimal, MultipliesAndDividesLargeAndSmallValues) {
    EXPECT_EQ(99'999'999'999.9999_d * -1'000.5_d, -100'049'999'999'999.89995_d);
    // A quotient is kept to 18 decimal places, the last one rounded.
    EXPECT_EQ(Decimal(2) / 3, 0.666666666666666667_d);
    EXPECT_EQ(123'456'789'012'345_d / -0.0005_d, -246'913'578'024'690'000_d);
    EXPECT_EQ((Decimal(10'000) / 110'000 * 100).rounded(5), 9.09091_d);
}

TEST(Decimal, RefusesWhatItCannotHold) {
    EXPECT_THROW(Decimal(1) / 0, std::domain_error);
    EXPECT_THROW(99'999'999'999_d * 99'999'999'999_d, std::overflow_error);
    // Arithmetic throws when a result does not fit, but text with too many digits gives an empty
    // optional.
    EXPECT_FALSE(Decimal::parse(QString(30, u'9')));
}

TEST(Decimal, ReadsAndWritesText) {
    EXPECT_EQ(Decimal::parse(u" -1,234.50 "), -1234.5_d);
    EXPECT_EQ(Decimal::parse(u".5"), 0.5_d);
    for (const QString text : {"", "-", "1.2.3", "12 mi", ",1"})
        EXPECT_FALSE(Decimal::parse(text)) << qPrintable(text);
    EXPECT_EQ(Decimal::leading(u" 12.5 mi"), 12.5_d);
    // The nearest double to 2.675 lies slightly below it, so rounding its binary value would give
    // 2.67.
    EXPECT_EQ(Decimal::fromDouble(2.675, 2), 2.68_d);
    EXPECT_EQ((-1234567.005_d).toGroupedString(2), "-1,234,567.01");
    // A negative value that rounds to zero loses its minus sign.
    EXPECT_EQ((-0.004_d).toString(2), "0.00");
    EXPECT_EQ((2.50_d).toString(), "2.5");
}

TEST(Decimal, TakesACommaOnlyBetweenGroupsOfThreeDigits) {
    // Once a comma appears, one to three digits must stand before the first and exactly three
    // after each, so 1234,567 is refused although 1234 alone is fine.
    const std::pair<const char*, std::optional<Decimal>> cases[] = {
        {"1,234.5", 1234.5_d},        {"12,345.6", 12345.6_d},    {"-1,234,567", -1234567_d},
        {"+999,999.99", 999999.99_d}, {"1234", 1234_d},           {"0,35", std::nullopt},
        {"1,2,3", std::nullopt},      {",5", std::nullopt},       {"1,23", std::nullopt},
        {"1,2345", std::nullopt},     {"1234,567", std::nullopt}, {"1,234,56", std::nullopt},
        {"1,,234", std::nullopt},     {"1,", std::nullopt},       {"1,234.5,6", std::nullopt},
        {"0,350", std::nullopt}, // a decimal comma, not 350
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(Decimal::parse(QString(text)), number) << text;
    EXPECT_EQ(Decimal::leading(u"1,234"), 1); // a number at the start of a text ends at its first comma
}

} // namespace ordavo
