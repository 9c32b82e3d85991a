/*
 * Loads carriers' registration downloads, tab-separated or XML, into an audit and compares what
 * the tables and the context then hold, and compares the uploads with their expected text.
 * Content, a sample as it stands or changed, goes to a file in the test's home directory and comes
 * back as a function that loads it. A test can therefore take a snapshot between writing and
 * loading. Loads within one test share the store and the context, so their order counts: a refusal
 * is checked against the context of the new taxpayer, before any load has succeeded. The upload
 * test needs no store and formats records built in memory.
 */
#include "ordavo/exchange/files.h"
#include "ordavo/exchange/registration/inloads.h"
#include "ordavo/exchange/registration/uploads.h"
#include "tests/ordavo/support/large_inputs.h"
#include "tests/ordavo/support/store_test.h"
#include "tests/support/locations.h"

#include <QXmlStreamReader>

#include <random>

namespace ordavo::exchange {
namespace {

// GoogleTest builds this fixture anew for each test, so a test begins with one new taxpayer and no
// download. Within a test nothing is reset, and a second load meets the rows of the first.
class RegistrationTest : public StoreTest {
protected:
    RegistrationTest() { addNewTaxpayer(store, context); }

    // Static, so that a lambda without captures, such as cutAfter below, can call it.
    static QByteArray sample(const QString& name) {
        return readFile(locations::source("samples/registration/" + name));
    }

    // The file is written now but read only when the returned function runs. Its path depends on
    // the name alone, so a loader must run before another is made for the same name. The name also
    // picks the reader: anything but the three names tested for is taken as a vehicle file.
    std::function<void()> loaderOf(const QString& name, const QByteArray& content) {
        const QString path = home.filePath(name);
        writeFile(path, content);
        if (name == "irp.xml")
            return [=, this] { getxmlirp(store, context, readLines(path)); };
        // std::pair turns the table names into plain pointers, so the three branches have one type
        // although the names differ in length. This needs the three readers to have the same
        // signature.
        const auto [table, take] = name == "ifta.txt"  ? std::pair("qzifta", &getifta)
                                   : name == "irp.txt" ? std::pair("qzirp", &getirp)
                                                       : std::pair("qztrucks", &getvehicles);
        // As the form does: the file is staged and taken in one transaction.
        return [this, table = table, take = take, path] {
            store.transaction([&] { take(store, context, stageDownload(store, table, path)); });
        };
    }

    void load(const QString& name) { loaderOf(name, sample(name))(); }

    /// Refused with the message, and every table and the audit as they were.
    void expectRefused(const QString& name, const QByteArray& content, const char* message) {
        // Names the case in a failure's output, as the tables of cases below call this in a loop.
        SCOPED_TRACE(message);
        const auto loader = loaderOf(name, content);
        // Taken after the loader has been made and before it runs, so that the comparison covers
        // the load alone.
        const QStringList before = everythingStored();
        // The message need only occur in the error's text, so a case may give just a part of it,
        // such as the line number and the reason.
        EXPECT_THAT(loader, testing::ThrowsMessage<Error>(testing::HasSubstr(message)));
        EXPECT_EQ(everythingStored(), before);
        // The name "New Taxpayer", the type "IF" and a year id still empty, run together: the
        // context as the constructor leaves it. A load that succeeded earlier in the test would
        // make this fail.
        EXPECT_EQ(context.gtaxpayername + context.gtaxtypecode + context.gyearirpid, "New TaxpayerIF");
    }

    /// The named fields of each of the audit's rows.
    QStringList shown(std::string_view table, std::string_view fields) {
        QStringList lines;
        // Only rows of the context's current audit are read, so after clearAudit and a new
        // taxpayer the earlier rows no longer show.
        for (const Record& row : store.load(ofAudit(table, context.gauditid))) {
            QStringList values;
            // The list of fields is read with the parser for sort orders, which gives the names in
            // the order written. An empty value leaves nothing between its bars, as in
            // "101|80000||DIESEL" for a truck without a deletion date.
            for (const SortKey& key : parseOrder(fields))
                values << row[key.field].toString();
            lines << values.join('|');
        }
        return lines;
    }
};

TEST_F(RegistrationTest, IftaDownloadFillsTheAuditOnce) {
    load("ifta.txt");
    // The audit period spans the quarters loaded: the one that ends on 03/31/2023 gives the
    // beginning, 01/01/2023, and the one that ends on 06/30/2023 gives the end.
    EXPECT_EQ(shown("taxpayer", "name, accountid, fedid, audbegpd, audendpd"),
              QStringList{"Juniper Ridge Hauling|40017|QZ123456789|01/01/2023|06/30/2023"});
    // The average is the quarter's miles by its gallons: 1500 / 250 = 6.
    EXPECT_EQ(shown("if_qtr", "fueltype, retperiod, qtotmiles, taxablemilesc, qtotgals, qavempg")[0],
              "DIESEL|03/31/2023|1500|1500|250|6");
    EXPECT_EQ(shown("if_qtrjr", "jurisdict, taxrate, totmiles, paidgals, totgals, txorcred")[0],
              "CA|0.33|1000|150|150|5.61");
    EXPECT_EQ(context.gtaxpayername, "Juniper Ridge Hauling");

    // The same file again must change nothing at all: its rows are found and neither doubled nor
    // added up.
    const QStringList before = everythingStored();
    load("ifta.txt");
    EXPECT_EQ(everythingStored(), before);
}

TEST_F(RegistrationTest, ALaterIftaDownloadJoinsTheEarlierOne) {
    load("ifta.txt");
    loaderOf("ifta.txt", "B#\t40017\tJuniper Ridge Hauling\nFEIN\t12-3456789\n"
                         "SCHDL\tG\ty\t12\t2022\tIN\t0.11\t900\t900\t0\t9\n"
                         "SCHDL\tD\tN\t3\t2023\tCA\t0.33\t1\t1\t1\t1\n"
                         "SCHDL\tD\tN\t3\t2023\tCA\t0.33\t2000\t1900\t300\t1\n"
                         "TOTAL\t\t\t\t\t\tnone\n")();
    // The second CA line replaces the first and the sample's, and the quarter is totalled anew.
    // CA's miles go from 1000 to 2000, so 1500 becomes 2500; its gallons go from 150 to 300, so
    // 250 becomes 400; and 2500 / 400 = 6.25. The line with "y" in its third cell opens a row for
    // its quarter, but its 900 miles enter no total.
    EXPECT_EQ(shown("if_qtr", "fueltype, qtotmiles, taxablemilesc, qavempg"),
              (QStringList{"DIESEL|2500|2400|6.25", "DIESEL|8150|8150|5.95", "GASOLINE|0|0|0"}));
    // The period grows backwards to the first day of the quarter ending in December 2022, while
    // its end stays. The FEIN written with a hyphen is accepted and leaves the stored number as it
    // was.
    EXPECT_EQ(shown("taxpayer", "fedid, audbegpd, audendpd"), QStringList{"QZ123456789|10/01/2022|06/30/2023"});
}

// Each file is loaded twice, in turn, so that the second load of each meets rows that both files
// have filled.
TEST_F(RegistrationTest, IrpAndVehicleDownloadsFindTheirRowsAgain) {
    for (const char* name : {"irp.txt", "vehicles.txt", "irp.txt", "vehicles.txt"})
        load(name);
    // The audit began as an IFTA one, and the IRP download adds its tax to the type instead of
    // replacing it.
    EXPECT_EQ(shown("taxpayer", "fedid, address, city, state, taxtype1, irp_begdate, irp_enddate"),
              QStringList{"123456789|18 Quarry Road|Reno|NV|IFTA/IRP|01/01/2024|12/31/2024"});
    EXPECT_EQ(context.gtaxtypecode, "FR");
    EXPECT_EQ(shown("taxpayer_irp", "irpaccnt, firstperiod"), QStringList{"40017|Third Qtr"});
    // Contacts are not looked up again: a single load adds one, as a later test shows, so two
    // loads leave the same contact twice.
    EXPECT_EQ(shown("contacts", "cname, caddress, ccity"), QStringList(2, "Dana Whitlock|PO Box 212|Sparks"));
    // The record year runs from July to June and ends six months before the registration year
    // begins: 2024 gives 07/01/2022 to 06/30/2023.
    EXPECT_EQ(shown("ir_yr", "irpaccnt, fleet_no, recordyrbeg, recordyrend"),
              QStringList{"40017|001|07/01/2022|06/30/2023"});
    // The percentages are shares of the fleet's miles: 10400 + 6300 + 3300 = 20000, of which CA
    // has 52, NV 31.5 and AZ 16.5 percent.
    EXPECT_EQ(shown("ir_yrjr", "jur, origmiles, origfees, origpercent, atype"),
              (QStringList{"CA|10400|1248|52|A", "NV|6300|598.5|31.5|A", "AZ|3300|412.5|16.5|A"}));
    // Unit numbers are texts, so "0102" keeps its leading zero.
    EXPECT_EQ(
        shown("trucks", "unit_no, decgrosswt, datedeleted, fueltype, vehicleowner"),
        (QStringList{"101|80000||DIESEL|Juniper Ridge Hauling", "0102|54000|11/30/2024|GASOLINE|Whitlock Leasing"}));

    // A line of empty cells holds no vehicle.
    loaderOf("vehicles.txt", "2031\t1ZZAB12C37D100101\t\t0\t20310105\t00000000\tX\t\t\t\t\tL\xE9on\t\r\n\r\n" +
                                 QByteArray(12, '\t') + "\r\n")();
    // The new truck follows the sample's two. The date 00000000 is stored as none, the fuel code X
    // as OTHER, and the single byte E9 is read as é. With value(), a missing row gives an empty
    // text and a failed comparison, not an index out of range.
    EXPECT_EQ(shown("trucks", "last_sry, dateadded, datedeleted, fueltype, vehicleowner").value(2),
              "2031|01/05/2031||OTHER|Léon");
}

TEST_F(RegistrationTest, XmlInloadAlwaysAddsAndKeepsTheVehiclesKeys) {
    load("irp.xml");
    EXPECT_EQ(shown("taxpayer_irp", "irpaccnt, fhwa_icc_cert_no"), QStringList{"40017|9900417"});
    EXPECT_EQ(shown("ir_yr", "irpaccnt, fleet_no, regyearbeg, recordyrend"),
              QStringList{"40017|002|01/01/2025|06/30/2024"});
    // The mileage type "Actual" is stored as "A", while "E2" stays as it is. The percentages fit
    // the miles: 12000, 7000 and 1000 of 20000 are 60, 35 and 5.
    EXPECT_EQ(shown("ir_yrjr", "jur, atype, audmiles, audpercent, audfees, recordyear"),
              (QStringList{"CA|A|12000|60|1440|06/30/2024", "NV|A|7000|35|665|06/30/2024",
                           "OR|E2|1000|5|118.25|06/30/2024"}));
    EXPECT_EQ(shown("trucks", "vin, fleet_no, taxcounty, type, last_sry, vehicleowner"),
              (QStringList{"1ZZAB12C78D100203|002|Western|TT|2025|Whitlock & Daughters",
                           "1ZZAB12C98D100204|002|Western||2025|MOVING CO"}));

    EXPECT_EQ(shown("ir_yr", "timestamp"), QStringList{""});
    store.update(Query("trucks"), {{"axels", 5}});
    // Read after the update, so that whatever the update did to the rows is part of the snapshot
    // and only the second load can make a difference.
    const QStringList first = shown("trucks", "keyid, timestamp");
    // References are decoded once and no further: &#x141; and &#243; become Ł and ó, &amp;lt;
    // becomes the text &lt; and not a bracket, and &nbsp;, which XML does not define, stays as
    // written.
    loaderOf("irp.xml", sample("irp.xml").replace("MOVING CO", "&#x141;&#243;d&amp;lt;&nbsp;"))();
    // A superset, since the second load adds trucks of its own beside the first ones, whose keys
    // and time stamps must stay.
    EXPECT_THAT(shown("trucks", "keyid, timestamp"), testing::IsSupersetOf(first));
    // Index 3 is the second truck of the second load, after the two of the first.
    EXPECT_EQ(shown("trucks", "vehicleowner").value(3), "Łód&lt;&nbsp;");
    EXPECT_EQ(shown("ir_yr", "keyid").size(), 2);

    // Numbers follow the rule of every reader, and codes are read in capitals.
    context.clearAudit();
    // clearAudit leaves no audit to load into, so a new taxpayer must come first. The rows read
    // next are then those of this load alone.
    addNewTaxpayer(store, context);
    // A comma between thousands is accepted, as in 12,000, whereas "0,5" and "5,20" are refused in
    // the cases below.
    loaderOf("irp.xml", sample("irp.xml").replace(">12000<", ">12,000<").replace(">CA<", ">ca<"))();
    EXPECT_EQ(shown("ir_yrjr", "jur, origmiles").value(0), "CA|12000");
}

// The value has 400,000 references where the field takes 50 characters. The message quotes only
// the beginning of the decoded text, so its length does not grow with the input.
TEST_F(RegistrationTest, XmlInloadDecodesAnOwnerOfManyReferencesAtOnceAndRefusesItLongerThanItsField) {
    expectRefused(
        "irp.xml", large::xmlDownloadWithEntities(400'000, "OwnerName"),
        "Line 8: \"&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&\u2026\" is longer than its 50 characters (cell 2, "
        "OwnerName).\nNothing has been loaded.");
}

TEST_F(RegistrationTest, AnXmlInloadInALargerActionThatFailsLeavesTheContextAsItWas) {
    // The load itself succeeds and the error comes after it, inside the outer transaction. The
    // context must therefore go back together with the tables when that transaction fails, not
    // just when the reader refuses a file.
    EXPECT_THROW(store.transaction([&] {
        load("irp.xml");
        throw Error("A later step failed.");
    }),
                 Error);
    EXPECT_EQ(context.gtaxtypecode, "IF");
}

TEST_F(RegistrationTest, ABadLineIsNamedAndNothingIsLoaded) {
    // Each case makes one change to a sample that otherwise loads. Dropping "\t1000\t150\t5.61",
    // for example, takes three of the line's 11 cells and leaves the 8 that the message counts.
    const struct {
        const char* file;
        // A content with a NUL must be given its length, as 13 for "Juniper\0Ridge", because a
        // plain literal would end at the NUL.
        QByteArray sound, bad;
        const char* message;
    } cases[] = {
        {"ifta.txt", "D\tN\t06", "X\tN\t06", "Line 5: \"X\" is not a fuel code"},
        {"ifta.txt", "\t06\t", "\t13\t", "Line 5: \"13\" is not a month"},
        {"ifta.txt", "\tAZ\t", "\t\t", "Line 7: \"\" is not a jurisdiction"},
        {"ifta.txt", "\tAZ\t", "\t';\t", "Line 7: \"';\" is not a jurisdiction"},
        {"ifta.txt", "\t1000\t150\t5.61", "", "Line 3: The line has 8 of its layout's 11 columns.\n"},
        {"ifta.txt", "\t-20.25", "\t-20.25\t0", "Line 6: The line has 12 columns where its layout has 11"},
        {"irp.txt", "Reno\tNV", "Reno\tNevada", "Line 2: \"Nevada\" is not a jurisdiction"},
        {"ifta.txt", "\t520\t", "\t5z0\t", "Line 6: \"5z0\" is not a number"},
        {"ifta.txt", "\t520\t", "\t5,20\t", "Line 6: \"5,20\" is not a number"},
        {"irp.txt", "2024\tAZ", "08\tAZ", "Line 7: \"08\" is not a year"},
        {"irp.txt", "123456789", "", "no IRP information"},
        {"vehicles.txt", "20241130", "20241131", "Line 2: \"20241131\" is not a date"},
        {"vehicles.txt", "1ZZAB12C57D100102", "", "Line 2: The cell is empty (cell 2, VIN)"},
        {"vehicles.txt", "\t2023\tCREST", "\t23\tCREST", "Line 2: \"23\" is not a year"},
        {"vehicles.txt", "\tWhitlock Leasing\tAP40172", "", "Line 2: The line has 11 of its layout's 13 columns.\n"},
        // The registration system writes every cell, empty ones too.
        {"vehicles.txt", "\tWhitlock Leasing\t", "\t", "Line 2: The line has 12 of its layout's 13 columns.\n"},
        {"vehicles.txt", "\tTK\t", "\t", "Line 2: The line has 12 of its layout's 13 columns.\n"},
        {"vehicles.txt", "AP40172", "AP40172\t", "Line 2: The line has 14 columns where its layout has 13.\n"},
        {"vehicles.txt", "1ZZAB12C57D100102", QByteArray(26, '1'), "is longer than its 25 characters (cell 2, VIN)"},
        {"ifta.txt", "FEIN\t123456789", "FEIN\t\x9c\x01z", "z\" is not a FEIN of nine digits (cell 2, FEIN).\n"},
        // A figure that its field's box takes only at 0 or above, such as a weight or reported miles.
        {"vehicles.txt", "\t54000\t", "\t-54000\t", "Line 2: \"-54000\" cannot be negative (cell 4, weight)."},
        {"vehicles.txt", "\t2\tTK", "\t-2\tTK", "Line 2: \"-2\" cannot be negative (cell 10, axles)."},
        {"irp.txt", "\t6300\t", "\t-6300\t", "Line 6: \"-6300\" cannot be negative (cell 6, miles)."},
        {"irp.txt", "\t598.50\t", "\t-598.50\t", "Line 6: \"-598.50\" cannot be negative (cell 7, fees)."},
        {"irp.xml", ">80000<", ">-80000<", "Line 34: \"-80000\" cannot be negative (cell 2, Weight)."},
        {"irp.xml", ">7000<", ">-7000<", "Line 19: \"-7000\" cannot be negative (cell 2, MileageAmount)."},
        {"irp.xml", "SupplementVehicle>", "Supplement>", "Line 32: VIN comes before any SupplementVehicle"},
        // A group's figures belong to the code of that same group, and a vehicle's to its own group, with its VIN.
        {"irp.xml", "      <JurisdictionCode>NV</JurisdictionCode>\r\n", "",
         "Line 17: MileageType has no JurisdictionCode before it in its group."},
        {"irp.xml", "<JurisdictionCode>NV</JurisdictionCode>\r\n      <MileageType>Actual</MileageType>",
         "<MileageType>Actual</MileageType>\r\n      <JurisdictionCode>NV</JurisdictionCode>",
         "Line 17: MileageType has no JurisdictionCode before it in its group."},
        {"irp.xml", "    </JurisdictionMileage>\r\n    <SupplementVehicle>",
         "    </JurisdictionMileage>\r\n    <FeeAmount>1</FeeAmount>\r\n    <SupplementVehicle>",
         "Line 31: FeeAmount has no JurisdictionCode before it in its group."},
        {"irp.xml", "      <VIN>1ZZAB12C78D100203</VIN>\r\n", "",
         "Line 57: The SupplementVehicle that ends here has no VIN."},
        {"irp.xml", "    </SupplementVehicle>\r\n  </Fleet>",
         "    </SupplementVehicle>\r\n    <Weight>1</Weight>\r\n  </Fleet>",
         "Line 59: Weight stands outside any SupplementVehicle."},
        {"irp.xml", "\r\n", "", "Line 1: The line is not one whole element"},
        // One element to a line, with values checked as in the text downloads.
        {"irp.xml", "<MileageAmount>7000</MileageAmount>", "<MileageAmount>\r\n7000\r\n</MileageAmount>",
         "Line 19: The line opens <MileageAmount> without its value"},
        {"irp.xml", "<MileageAmount>7000</MileageAmount>",
         "<MileageAmount>7000</MileageAmount><FeeAmount>1</FeeAmount>", "Line 19: The line is not one whole element"},
        {"irp.xml", ">NV<", ">Nevada<", "Line 17: \"Nevada\" is not a jurisdiction code (cell 2, JurisdictionCode)."},
        {"irp.xml", ">NV<", ">';<", "Line 17: \"';\" is not a jurisdiction code"},
        {"irp.xml", ">NV<", "><", "Line 17: \"\" is not a jurisdiction code"},
        {"irp.xml", ">7000<", ">0,5<", "Line 19: \"0,5\" is not a number that fits its column (cell 2, MileageAmount)"},
        {"irp.xml", ">002<", ">" + QByteArray(5000, '7') + "<",
         "is longer than its 15 characters (cell 2, FleetNumber)"},
        // Read as lone tags, these left NV's figures to CA's line and a vehicle without its VIN.
        {"irp.xml", "<JurisdictionCode>NV</JurisdictionCode>", "<JurisdictionCode>\r\n</JurisdictionCode>",
         "Line 17: The line opens <JurisdictionCode> without its value and closing tag, which belong on the same"},
        {"irp.xml", "<VIN>1ZZAB12C78D100203</VIN>", "<VIN>\r\n<X>1</X>\r\n</VIN>", "Line 46: The line opens <VIN>"},
        // A NUL ends the text for much that reads it.
        {"ifta.txt", "Juniper Ridge", QByteArray("Juniper\0Ridge", 13),
         "Line 1: The cell holds the control character U+0000 (cell 3, name).\n"},
        {"irp.xml", ">40017<", QByteArray(">400\0", 5) + "17<", "Line 3: The cell holds the control character U+0000"},
    };
    // The replacement covers each occurrence of the sound text. If a sample changes and no longer
    // holds that text, the file loads unchanged, so this case fails, and so may those after it, as
    // the context is no longer the new taxpayer's.
    for (const auto& [file, sound, bad, message] : cases)
        expectRefused(file, sample(file).replace(sound, bad), message);
    context.clearAudit();
    // Even the unchanged sample is refused now, because a vehicle file does not open an audit of
    // its own.
    EXPECT_THROW(load("vehicles.txt"), Error);
}

TEST_F(RegistrationTest, ADownloadCutShortOrNoneAtAllIsRefusedWhole) {
    // Keeps the file up to the end of the first occurrence of the text, which the sample must
    // hold: indexOf gives -1 otherwise, and the cut would fall at an unrelated place.
    const auto cutAfter = [](const QString& name, const QByteArray& text) {
        const QByteArray whole = sample(name);
        return whole.left(whole.indexOf(text) + text.size());
    };
    QByteArray noise(3000, 0);
    // The fixed seed gives the same bytes in each run. The vehicle case relies on them, as its
    // message expects a first line without a tab, counted as 1 column of 13.
    std::mt19937 generator(25);
    std::ranges::generate(noise, [&] { return char(generator()); });
    const QByteArray xml = sample("irp.xml");

    // Here a case gives its whole content, since a cut is not a replacement. A cut inside a line
    // is reported with that line's number, and one at a line's end by what is still to come.
    const struct {
        const char* file;
        QByteArray content;
        const char* message;
    } cases[] = {
        {"ifta.txt", cutAfter("ifta.txt", "N\t06\t2023\tCA\t0.3300\t42"),
         "Line 5: The file ends inside the line, so it is cut short."},
        {"ifta.txt", cutAfter("ifta.txt", "-4.59\r\nSC"), "Line 5: The file ends inside the line, so it is cut short."},
        {"irp.txt", sample("irp.txt").left(116), "Line 5: The file ends inside the line, so it is cut short."},
        {"irp.txt", cutAfter("irp.txt", "A\r\n1234"), "Line 6: The file ends inside the line, so it is cut short."},
        // Cut among the fixed lines, or before the first line of figures.
        {"irp.txt", sample("irp.txt").left(41), "Line 2: The file ends inside the line, so it is cut short."},
        {"irp.txt", cutAfter("irp.txt", "NV\r\n"),
         "The file ends before its line 3, the contact's address, so it is cut short.\nNothing"},
        {"irp.txt", cutAfter("irp.txt", "Whitlock\r\n"), "The file has no jurisdiction line, so it is cut short."},
        {"ifta.txt", sample("ifta.txt").left(18), "Line 1: The file ends inside the line, so it is cut short."},
        {"ifta.txt", cutAfter("ifta.txt", "FEIN\t123456789\r\n"), "The file has no schedule line, so it is cut"},
        {"ifta.txt", QByteArray(sample("ifta.txt")).replace("FEIN\t123456789\r\n", ""), "The file has no FEIN line"},
        {"vehicles.txt", cutAfter("vehicles.txt", "Whitlock Lea"),
         "Line 2: The file ends inside the line, so it is cut short."},
        {"ifta.txt", noise, "This file holds no IFTA information."},
        {"irp.txt", noise, "This file holds no IRP information"},
        {"vehicles.txt", noise, "Line 1: The line has 1 of its layout's 13 columns"},
        {"irp.xml", xml.left(xml.size() / 2),
         "Line 30: The file ends before its closing </AuditDownload>, so it is cut"},
        {"irp.xml", QByteArray(xml).replace("</AuditDownload>", ""), "Line 60: The file ends before its closing"},
        {"irp.xml", QByteArray(xml).replace("</Fleet>", "</fleet>"), "Line 59: The file is not well-formed XML"},
    };
    for (const auto& [file, content, message] : cases)
        expectRefused(file, content, message);
    // Compared in full, unlike the cases above: there is no line to name, so the message starts
    // with the reason itself.
    EXPECT_THAT(loaderOf("irp.xml", ""), testing::ThrowsMessage<Error>(testing::StrEq(
                                             "The file holds no XML element.\nNothing has been loaded.")));
}

TEST_F(RegistrationTest, ACarrierMayHaveNoContactOrAContactWithoutAState) {
    // Blanking the name and the address leaves the contact's lines in place, so the layout still
    // holds. The load succeeds and adds no contact row.
    loaderOf("irp.txt", sample("irp.txt").replace("PO Box 212\t\tSparks\tNV", "\t\t\t").replace("Dana Whitlock", ""))();
    EXPECT_EQ(shown("contacts", "cname"), QStringList());
    loaderOf("irp.txt", sample("irp.txt").replace("Sparks\tNV", "Sparks\t"))();
    // One row, as the first load added none: the empty state is stored as empty and does not make
    // the contact invalid.
    EXPECT_EQ(shown("contacts", "cname, ccity, cstate"), QStringList{"Dana Whitlock|Sparks|"});
}

// The four loads go into one audit, one after another, and are checked only for not throwing.
TEST_F(RegistrationTest, ALastLineOfNoKindWithoutItsLineEndIsNoCut) {
    // A line that a download may end with, unlike the beginning of one cut short, such as "SC" of "SCHDL".
    for (const char* name : {"ifta.txt", "irp.txt"})
        for (const char* last : {"TOTAL\t\t\t\t\t\tnone", "END"})
            EXPECT_NO_THROW(loaderOf(name, sample(name) + last)()) << name << " ending in " << last;
}

TEST(Uploads, MatchTheirFormatsByteForByte) {
    // The values are chosen to show the formatting: miles that end in a half, a percentage with
    // one decimal, and a fleet number with leading zeros.
    const AuditedYear audited{
        Store::create("ir_yr", {{"irpaccnt", "40017"}, {"fleet_no", "001"}, {"regyearend", QDate(2024, 12, 31)}}),
        {Store::create("ir_yrjr", {{"jur", "CA"}, {"atype", "E1"}, {"audmiles", 1234567.5_d}, {"audpercent", 8.2_d}})}};
    // Miles are rounded to whole ones, 1234567.5 to 1234568, and the percentage has six decimals.
    // The XML below has five decimals and writes fleet 001 as 1. Both take the year from the end
    // of the registration year.
    EXPECT_EQ(irpUploadText("Ann Lee", audited), "40017,001,2024,\"Ann Lee\"\r\n\"CA\",\"E1\",1234568,8.200000\r\n");
    // The literal has bare line feeds, while the upload ends its lines with CR and LF, hence the
    // replacement at its end.
    EXPECT_EQ(auditUploadXml("Zoë A&B", "<7>", audited), QByteArray(R"(<?xml version="1.0" encoding="utf-8" ?>
<AuditUpload>
<AuditorInformation>
<AuditorName>Zoë A&amp;B</AuditorName>
<CaseNumber>&lt;7&gt;</CaseNumber>
</AuditorInformation>
<FleetInformation>
<MotorCarrierAccountNumber>40017</MotorCarrierAccountNumber>
<FleetNumber>1</FleetNumber>
<RegistrationYear>2024</RegistrationYear>
</FleetInformation>
<JurisdictionMileage>
<JurisdictionCode>CA</JurisdictionCode>
<MileageType>E1</MileageType>
<MileageAmount>1234568</MileageAmount>
<PercentTotalMileage>8.20000</PercentTotalMileage>
</JurisdictionMileage>
</AuditUpload>
)")
                                                             .replace("\n", "\r\n"));

    // The name holds a CDATA end, a control character that XML 1.0 forbids, a line feed, a marker
    // as QString::arg uses and a closing tag; the case number holds a reference to U+0000.
    const QByteArray hostile = auditUploadXml("]]>\x01\n%2</a>", "&#0;", std::nullopt);
    // Without an audited year there are seven lines: the declaration, the root's two tags, the
    // auditor group's two, the name and the case number. An eighth would mean that the name's own
    // line feed came through.
    EXPECT_EQ(hostile.count('\n'), 7);
    QXmlStreamReader reader(hostile);
    // atEnd() is also true once the reader has met an error, so the loop ends either way and
    // hasError() must be asked afterwards.
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError());
}

} // namespace
} // namespace ordavo::exchange
