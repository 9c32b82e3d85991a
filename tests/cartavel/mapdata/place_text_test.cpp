/*
 * Checks how place text is read and written: jurisdiction codes, split and normalised names,
 * postal codes packed into one number, and the search that builds on them. The first tests call
 * plain functions and need no data. The last one encodes a few places into a scratch folder and
 * loads the locations alone, which is enough for the search to work.
 */
#include "cartavel/mapdata/places/place_text.h"
#include "cartavel/mapdata/places/postal_code.h"
#include "tests/cartavel/mapdata/hand_written_folder.h"

namespace cartavel {
namespace {

using testing::ElementsAre;

TEST(Jurisdictions, AreNumberedInTheOrderOfTheirCodes) {
    QStringList codes;
    QStringList northern;
    for (int index = 1; index <= jurisdictionCount; ++index) {
        codes += GetStateAbbreviation(index);
        // Blanks around the code and lower case must not matter.
        EXPECT_EQ(GetStateNo(" " + codes.last().toLower() + " "), index);
        if (JurisdictionRegion(index) == canadaAndAlaskaRegion)
            northern += codes.last();
    }
    EXPECT_TRUE(std::ranges::is_sorted(codes));
    EXPECT_EQ(northern.join(' '), "AB AK BC MB NB NF NS NT ON PE PQ SK YT");
    EXPECT_EQ(GetStateNo(u"TX"), 55);
    // One sum covers three unknown codes, each of which should give 0.
    EXPECT_EQ(GetStateNo(u"HI") + GetStateNo(u"TXX") + GetStateNo(u""), 0);
    EXPECT_EQ(GetStateAbbreviation(0) + GetStateAbbreviation(64), "  ");

    // Without a loaded folder the table answers with built-in speeds; jurisdiction 0 and road type
    // 8 give 0.
    const CJurisdictionTable table;
    for (const auto& [jurisdiction, type, speed] :
         {std::tuple(1, 0, 68), {63, 3, 56}, {3, 0, 55}, {55, 1, 60}, {62, 1, 70}, {30, 6, 15}, {0, 0, 0}, {1, 8, 0}})
        EXPECT_EQ(table.GetRoadSpeed(jurisdiction, type), speed);
}

TEST(PlaceText, IsSplitIntoCityJurisdictionAndZip) {
    // An unknown code such as ZZ stays part of the city, and a lone digit after the jurisdiction
    // is dropped. The final flag is set for a zip with four more digits as well as for Canadian
    // text.
    const std::vector<std::pair<QString, LocationText>> cases{
        {"*Dallas, TX 75201", {"DALLAS", "TX", "75201"}},
        {"Dallas,tx 75201-1234", {"DALLAS", "TX", "75201-1234", true}},
        {"Dallas TX 7", {"DALLAS", "TX"}},
        {"Dallas, ZZ", {"DALLAS ZZ"}},
        {"Austin", {"AUSTIN"}},
        {"75201", {"", "", "75201"}},
        {"tx", {"", "TX"}},
        {"Toronto ON", {"TORONTO", "ON", "", true}},
        {"Toronto ON M5V 3L9", {"TORONTO", "ON", "M5V3L9", true}},
        {"M5V 3L9", {"", "", "M5V3L9", true}},
    };
    for (const auto& [text, parsed] : cases)
        EXPECT_EQ(ParseLocationText(text), parsed) << text.toStdString();
    EXPECT_FALSE(ParseLocationText("a"));

    EXPECT_EQ(NormalizePlaceName("n  Mt.Pleasant-st john`s "), "NORTH MOUNT PLEASANT SAINT JOHN'S");
    // Doubled letters shrink within a word only: HILLS becomes HILS, but the two Ts where SAINT
    // meets THOMAS both stay.
    EXPECT_EQ(SquashPlaceText(u"SAINT THOMAS'S HILLS"), "SAINTTHOMASHILS");
}

TEST(PlaceText, PostalCodes) {
    for (const char* text : {"K1A 0B1", "k1a-0b1", "K1A0B1"})
        EXPECT_EQ(PackPostalCode(text), 2'840'011);
    EXPECT_EQ(PackPostalCode("K1A0B"), -1);
    // D is not among the letters, so it and all that follows count as zero.
    EXPECT_EQ(PackPostalCode("K1D0B1"), 2'840'000);

    const struct {
        int jurisdiction, zip, form;
        const char* text;
    } cases[] = {
        {0, 501, 0, "00501"},
        {alaska, 1, 0, "#####"},
        {texas, 0, 0, "     "},
        {mexico, 501, 0, ""},
        {ontario, 1, 0, "###-###"},
        {ontario, 0, 0, "     "},
        {ontario, 0, 2, "A0A-###"},
        {ontario, 100'000, 0, "     "},
        {ontario, 2'840'000, 0, "K1A-###"},
        {ontario, 2'840'000, 1, "K1A-0A0"},
        {ontario, 2'840'011, 2, "K1A-###"},
        {ontario, 7'999'999, 0, "Z9Z-9Z9"},
        {ontario, 8'000'000, 0, "     "},
    };
    // Form 0 hides the second half when it is zero, form 1 writes it out and form 2 hides it in
    // any case. The highest code is 20 * 20 * 20 * 1,000 - 1 = 7,999,999.
    for (const auto& [jurisdiction, zip, form, text] : cases)
        EXPECT_EQ(formatPostalCode(jurisdiction, zip, form, true), text);
    EXPECT_EQ(formatPostalCode(ontario, 2'840'011, 0, false), "      ");
}

TEST(PlaceText, EncodedPlacesAreFoundByTheirWholeNamePrincipalFirst) {
    const std::vector<PlaceRecord> places{
        {"ST PAUL", texas}, {"RANCHO SANTA MARGARITA HEIGHTS", 7}, {"SAINT PAUL", 26}};
    const std::vector<CanadianPlace> canadian{{ontario, "WAWA", 0}, {1, "SAINT PAUL", 2000}};
    const ScratchFolder folder;
    // The array puts place 3 ahead of place 1, and the hits below keep that order, with the
    // Canadian place last.
    folder.write("dataw1.bin", encodePlaceFile(places, std::array{3, 2, 1}, {}));
    folder.write("dataw9.bin", encodePostalCodeFile(canadian, {}));
    MapDataSet data;
    ASSERT_TRUE(data.locations.Load(folder.path(), true));

    data.search.SearchText("St. Paul");
    EXPECT_THAT(data.search.hits(), ElementsAre(3, 1, canadianPlaceIdBase + 2));
    data.search.SearchText("Rancho Santa Margarita Hts, CA");
    EXPECT_THAT(data.search.hits(), ElementsAre(2));
    // It looks like the start of a postal code, but none begins so.
    EXPECT_FALSE(data.search.SearchText("1ST"));
}

} // namespace
} // namespace cartavel
