/*
 * Checks the import of a comma-separated rate file into the iftataxes table, from the quarter read
 * off a file's name to the refusal of damaged files. The fixture writes rows under a fixed
 * heading, hands the file to importRateFile with the third quarter of 2024, and reads stored
 * diesel rows back as joined text. Because the rows pass through a real file and a store, a test
 * can import several times and see what a later import replaces or leaves alone. Refusals are
 * checked by their message and by comparing everything stored before and after.
 */
#include "ordavo/ifta/rate_file.h"

#include "ordavo/core/error.h"
#include "tests/ordavo/ifta/returns.h"
#include "tests/support/locations.h"

namespace ordavo::ifta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class RateFile : public WithReturns<StoreTest> {
protected:
    RateImport importText(const QByteArray& rows) {
        QFile file(home.filePath("rates.csv"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Name,Unit,Gasoline,Diesel\r\n" + rows);
        file.close();
        return importRateFile(store, file.fileName(), q3);
    }

    QStringList dieselRates(const QString& code,
                            const std::vector<FieldName>& fields = {"stnm", "qtrenddt", "taxamt", "surtaxamt"}) {
        // The query asks for no order, so a check of several rows with ElementsAre also rests on
        // the order in which load returns them.
        QStringList rates;
        for (const Record& row : store.load(Query("iftataxes").where("stcd", code).where("fueltyp", "Diesel")))
            rates << shown(row, fields);
        return rates;
    }
};

// Only the last digit before the Q counts, so 41Q2024 is the first quarter; the digit may also
// follow the Q, as in Q22024. A quarter above 4, a two-digit year or trailing text gives a null
// QDate, the {} of the table.
TEST_F(RateFile, TheNameGivesTheQuarter) {
    const std::pair<const char*, QDate> cases[] = {{"3Q2024", q3}, {"Q22024", q2}, {"41Q2024", q1},
                                                   {"5Q2024", {}}, {"3Q24", {}},   {"3Q2024 (1)", {}}};
    for (const auto& [stem, quarterEnd] : cases)
        EXPECT_EQ(quarterOfRateFile(stem), quarterEnd) << stem;
}

TEST_F(RateFile, TheSampleImportsWithSurchargesAndAChangeAndAgainWithoutNewRows) {
    const QString path = locations::source("samples/3Q2024.csv");
    const RateImport result = importRateFile(store, path, q3);
    EXPECT_TRUE(result.hasFootnotes);
    EXPECT_THAT(result.unknownNames, ElementsAre());
    // Spoils the stored rate on purpose. The second import must bring back 0.16, which shows that
    // it overwrites existing rows and does not skip them.
    store.update(Query("iftataxes").where("stcd", "IN"), {{"taxamt", 9}});
    importRateFile(store, path, q3);

    // The result is that of the first import, so an equal count after the second shows that no row
    // was stored twice.
    EXPECT_EQ(store.count(Query("iftataxes")), result.rates);
    EXPECT_THAT(dieselRates("IN"), ElementsAre("INDIANA 09/30/2024 0.16 0.11"));
    // A rate that changes within the quarter gives two rows: 0.28 dated 07/31/2024 and 0.3 dated
    // at the quarter's end.
    EXPECT_THAT(dieselRates("OH"), ElementsAre("OHIO 07/31/2024 0.28 0", "OHIO 09/30/2024 0.3 0"));
    EXPECT_THAT(dieselRates("KY", {"stnm", "surtaxamt"}), ElementsAre("KENTUCKY 0.085"));
    EXPECT_THAT(dieselRates("OR"), ElementsAre());
}

TEST_F(RateFile, UnknownNamesKeepTheirOwnRates) {
    // An empty unit still makes a rate row, as with Mu, whose doubled quotes are read as single
    // ones. The Iowa row has the unit Can. and stores nothing.
    const RateImport result = importText("Atlantis,U.S.,,.1\r\n\"Mu, \"\"East\"\"\",,,.2\r\nPenn State,U.S. $,,.3\r\n"
                                         "New,U.S.,,.4\r\nIowa,Can.,,.5\r\n");
    EXPECT_THAT(result.unknownNames, ElementsAre("Atlantis", "Mu, \"East\""));
    EXPECT_THAT(dieselRates(""), ElementsAre("Atlantis 09/30/2024 0.1 0", "Mu, \"East\" 09/30/2024 0.2 0"));
    EXPECT_EQ(dieselRates("PA").size() + dieselRates("NH").size(), 2);
    EXPECT_THAT(dieselRates("IA"), ElementsAre());
}

TEST_F(RateFile, AFileThatFailsChangesNothingAndSaysWhereItFails) {
    // Gives the store a rate to lose. The cases with rows start with a valid Ohio rate of .2, so
    // an import that wrote rows before it reached the bad one would turn this .1 into .2 and fail
    // the last comparison.
    importText("Ohio,U.S.,,.1\n");
    const QStringList before = everythingStored();
    const std::pair<const char*, const char*> cases[] = {
        {"", "rates.csv cannot be imported: it holds no tax rates"},
        {"Ohio,U.S.,,.2\n\"Iowa,U.S.,,.3", "rates.csv cannot be imported: on line 3, a quoted text is never closed"},
        {"Ohio,U.S.,,.2\nIowa,U.S.,,12345678\n",
         "on line 3, \"12345678\" is not a number that fits its column (cell 4, Diesel)"},
        {"Ohio,U.S.,,.2\nIowa,U.S.,,\"0,35\"\n", "on line 3, \"0,35\" is not a number"},
        // A cell with a digit holds one rate, or is refused rather than taken as none or as its digits run together.
        {"Ohio,U.S.,,.2\nIowa,U.S.,,$ 1.2.3\n", "on line 3, \"$ 1.2.3\" is not a number"},
        {"Ohio,U.S.,,.2\nIowa,U.S.,,$ 0.30 0\n", "on line 3, \"$ 0.30 0\" is not a number"},
        {"Ohio,U.S.,,.2\n\n\nOhio,U.S.,,.3\nEffective 13/45/2024,,,\n",
         "on line 6, the date in \"Effective 13/45/2024\" cannot be read"},
        // A row of another width would put its rates under other fuels, a Canadian one too.
        {"Ohio,U.S.,,.2\nIowa,U.S.,0,35,.3\n", "on line 3, the line has 5 columns where the heading has 4."},
        {"Ohio,U.S.,,.2\nIowa,U.S.,.3\nKansas,U.S.,,.4\n", "on line 3, the line has 3 of the heading's 4 columns."},
        {"Ohio,U.S.,,.2\n,Can.,.1\n", "on line 3, the line has 3 of the heading's 4 columns."},
        // Cut short: inside a row, and after a rate row that lacks its Canadian one.
        {"Ohio,U.S.,,.2\nOhio,Can.,,.1\nIowa,U.S.,.3,.3", "on line 4, the file ends inside the line, so it is cut"},
        {"Ohio,U.S.,,.2\nOhio,Can.,,.1\nIowa,U.S.,.3,.3\nIowa,Can.,.1", "on line 5, the file ends inside the line"},
        {"Ohio,U.S.,,.2\nOhio,Can.,,.1\nIowa,U", "on line 4, the file ends inside the line"},
        {"Ohio,U.S.,,.2\nOhio,Can.,,.1\nFOOTNOTES,,,", "on line 4, the file ends inside the line"},
        {"Ohio,U.S.,,.2\nOhio,Can.,,.1\nIowa,U.S.,.3,.3\r\n",
         "on line 4, the U.S. rates of Iowa have no Canadian rates after them"},
    };
    for (const auto& [rows, message] : cases)
        EXPECT_THAT([&] { importText(rows); }, ThrowsMessage<RateFileRefused>(HasSubstr(message))) << rows;
    EXPECT_THROW(importRateFile(store, home.filePath("absent.csv"), q3), Error);
    // Refused before it is read, so that it never fills the memory. The files hold nothing on the disk.
    for (const qint64 size : {largestRateFile + 1, qint64(1) << 31}) {
        // The first size is the smallest that is refused. The second, 2,147,483,648, is one more
        // than a signed 32-bit integer holds, so the size must be kept in 64 bits to appear
        // correctly in the message.
        const QString huge = home.filePath("huge.csv");
        ASSERT_TRUE(QFile(huge).open(QIODevice::WriteOnly) && QFile::resize(huge, size));
        EXPECT_THAT([&] { importRateFile(store, huge, q3); },
                    ThrowsMessage<RateFileRefused>(
                        HasSubstr(QString("it is %1 bytes long").arg(Decimal(size).toGroupedString(0)).toStdString())));
    }
    // Here the file is valid and the store fails instead, so the import must leave no part of its
    // rows behind.
    failWrites("iftataxes", 1);
    EXPECT_THROW(importText("Iowa,U.S.,,.3\nOhio,U.S.,,.2\n"), Error);
    EXPECT_EQ(everythingStored(), before);
}

TEST_F(RateFile, MissingCanadianRowsElsewhereAndNotesAfterTheRatesAreNoCut) {
    importText("Ohio,U.S.,,.2\nOhio,Can.,,.1\nIowa,U.S.,.3,\nIowa,Can.,,.1\nFOOTNOTES,,,\n");
    // Kansas comes last without a Canadian row and is accepted, since Ohio lacks one as well. In
    // the refused case of the test above, Ohio had its Canadian row and only the last state did
    // not.
    importText("Ohio,U.S.,,.2\nIndiana SurChg,U.S.,,.1\nIowa,U.S.,,.3\nIowa,Can.,,.1\nKansas,U.S.,,.4\n");
    EXPECT_THAT(dieselRates("KS"), ElementsAre("Kansas 09/30/2024 0.4 0"));
    // Notes without a unit may follow the last rates, and empty rows stand anywhere. A note gives no rate, and may have
    // fewer cells than the heading.
    importText(
        "Ohio,U.S.,,.2\nOhio,Can.,,.1\n\n,,,\n,,\nKansas,U.S.,,.5\nKansas,Can.,,.2\nRates effective 07/01/2024,,,\n"
        "\"Rates are in dollars, per gallon\",,,\nFOOTNOTES\n\"#1 Made up, as all are\"\n");
    // The single row shows that .5 replaced the .4 of the import before, and that the note with
    // the date 07/01/2024 did not split the quarter.
    EXPECT_THAT(dieselRates("KS"), ElementsAre("Kansas 09/30/2024 0.5 0"));
}

} // namespace
} // namespace ordavo::ifta
