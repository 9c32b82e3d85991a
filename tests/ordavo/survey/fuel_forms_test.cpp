/*
 * Drives the fuel forms through keys, clicks and pastes, then compares the rows left in the
 * database, the messages and the grids with figures worked out by hand. Work inside a modal window
 * is queued before the click that opens it, because that click does not return until the window
 * has closed. Most stored rows are compared as one line of text, with a bar between the fields.
 */
#include "ordavo/ui/controls/entry_format.h"
#include "ordavo/ui/grid/grid.h"
#include "tests/ordavo/survey/survey_test.h"

namespace ordavo::survey {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using FuelForms = SurveyTest;

TEST_F(FuelForms, AReceiptIsCompletedAsItIsTypedAndItsChecksOnlyWarn) {
    // The city is there beforehand, so that the check at the end can show that the receipt added
    // no second Dallas.
    store.insert("city", {{"cityname", "Dallas"}});
    open("if_roadp", [&](Driver form) {
        form.click("New");
        // A date field is full after eight digits and passes the focus on, so 03312024, 02052024
        // and the unit 7 need no Tab between them.
        form.type("75201-1234\t\tbig rig oil\t2\t0331202402052024"
                  "7\t1200\tA17\t45\t");
        // 100 litres are about 26.4 gallons, stored as 26.
        form.enter("liters", "100");
        form.type("15\t");
        form.click("Save");
        EXPECT_THAT(desktop.takeMessages(), IsEmpty());

        form.click("Edit");
        form.enter("documentno", "A17"); // It is no duplicate of itself.
        form.click("Save");
        form.click("New");
        form.enter("zipcode", "99999");
        form.enter("retperiod", "03312024");
        // The lower-case number must still match the stored A17.
        form.enter("documentno", "a17");
        form.click("Save");
        EXPECT_THAT(desktop.takeMessages(),
                    ElementsAre("No reported miles for this QZ DIESEL 03/31/2024",
                                "Duplicate found... Qtr. Ending 03/31/2024  Date Pur. 02/05/2024"));
    });
    // Both receipts are stored although the second drew two warnings. It also took over sample
    // period 2 and unit 7 from the first, as neither was typed again.
    EXPECT_THAT(
        stored("if_fuelp",
               {"city", "jurisdict", "sampleperiod", "unitno", "nogallons", "pricepergallon", "fpcomments"}),
        ElementsAre("Dallas|TX|2|7|26|3|", "|QZ|2|7|0|0|   Per IFTA, fuel ticket or invoice must contain date."));
    EXPECT_THAT(stored("city", {"cityname"}), ElementsAre("Dallas"));
    // A vendor typed in small letters is added with capitals.
    EXPECT_EQ(stored("vendor", {"vendorname"}).last(), "Big Rig Oil");
}

TEST_F(FuelForms, ANegativeOdometerIsRefusedAndKeepsThePurchaseBeingEdited) {
    addTrip({{"begodom", -500}}); // Stored before a reading was refused its sign.
    const QString invalid = "Invalid odometer. It cannot be negative.";
    // The purchase window opens from the trip form below, so what happens in it must be arranged
    // first.
    inNextWindow([&](Driver purchase) {
        EXPECT_EQ(purchase.text("odomread"), "-500");
        purchase.click("Save"); // The reading was taken from the trip, never typed.
        EXPECT_EQ(purchase.window().focusWidget()->objectName(), "odomread");
        purchase.enter("odomread", "-");
        purchase.paste("odomread", "-1001");
        // The refused paste leaves the old reading whole, rather than dropping the sign and
        // keeping 1001.
        EXPECT_EQ(purchase.text("odomread"), "-500");
        purchase.click("Save");
        // Undo being enabled shows that the purchase is still being edited after the refused
        // saves, with nothing stored yet.
        EXPECT_TRUE(purchase.isEnabled("Undo"));
        EXPECT_EQ(store.count(Query("if_fuelp")), 0);
        EXPECT_THAT(desktop.notices, ElementsAre(EntryFormat::notNegative, EntryFormat::notNegative, invalid,
                                                 EntryFormat::notNegative, invalid, invalid));
        purchase.enter("odomread", "1001");
        purchase.click("Save");
    });
    open("if_mlsrv", [](Driver form) { form.click("New Road P..."); });
    EXPECT_THAT(stored("if_fuelp", {"odomread"}), ElementsAre("1001"));
}

TEST_F(FuelForms, NeitherASamplePeriodNorLitresTakeAMinusWhichMarksAPriceAsTheReceiptsTotal) {
    addTrip();
    for (const auto& [name, fields] :
         std::initializer_list<std::pair<QString, QStringList>>{{"if_mlsrv", {"sampleperiod"}},
                                                                {"if_roadp", {"sampleperiod", "liters"}},
                                                                {"if_blkfl", {"sampleperiod"}}}) {
        open(name, [&](Driver form) {
            form.click("New");
            expectMinusRefused(form, fields);
            if (name == "if_roadp") {
                // A price keeps its minus, unlike the litres on the same form.
                form.enter("pricepergallon", "-45");
                EXPECT_EQ(form.text("pricepergallon"), "-45.000");
            }
            // Drops the unfinished record, so that the form can close without having to store it.
            form.click("Undo");
        });
    }
    EXPECT_THAT(desktop.notices, testing::Each(testing::Eq(EntryFormat::notNegative)));
    // One notice for each refused field: one, two and one on the three forms. The negative price
    // adds none.
    EXPECT_EQ(desktop.notices.size(), 4);
}

TEST_F(FuelForms, TheListsCityColumnFitsEveryCity) {
    // The long name stands near the end, in row 140 of 150, so a width measured on the first rows
    // alone would fit Salina and fail here.
    for (int unit = 0; unit < 150; ++unit)
        add("if_fuelp", {{"retperiod", quarter},
                         {"fueltype", "Diesel"},
                         {"datepur", QDate(2024, 2, 5)},
                         {"unitno", QString::number(unit)},
                         {"odomread", 331'423},
                         {"jurisdict", "NM"},
                         {"nogallons", 24},
                         {"nogalaud", 24},
                         {"city", unit == 140 ? "Albuquerque" : "Salina"},
                         {"documentno", "664217"},
                         {"sampleperiod", 1},
                         {"name", "Crossroads Travel Plaza"}});
    open("if_roadp", [&](Driver form) {
        form.showPage("List");
        form.screenshot("if_roadp-list");
        const Grid& list = form.grid();
        const int city = list.columnOf("city");
        EXPECT_GE(list.columnWidth(city), list.fontMetrics().horizontalAdvance("Albuquerque") + 10);
    });
}

TEST_F(FuelForms, SeveralPurchasesAreDeletedInTheListsOrder) {
    // Added out of order, and chosen so that numeric order (8, 9, 10, 100) differs from text order
    // (10, 100, 8, 9).
    for (const char* unit : {"10", "9", "100", "8"})
        add("if_fuelp", {{"unitno", unit}});
    open("if_roadp", [&](Driver form) {
        form.showPage("List");
        // Row 2 counts from zero and is unit 10. Three are asked for, but just 10 and 100 remain
        // from there on, so the deletion stops at the end of the list.
        form.clickCell(2, "unitno");
        form.enter("numbertodelete", "3");
        form.click("Delete Next Number of Records");
        EXPECT_THAT(form.column("unitno"), ElementsAre("8", "9"));
        EXPECT_EQ(form.text("count"), "2");
    });
}

TEST_F(FuelForms, ATripsPurchaseStartsFromTheTripAndKeepsCommentsTypedWhileBrowsing) {
    const Record trip = addTrip({{"tripno", "A-1"}, {"begodom", 99'500}, {"endodom", 99'900}});
    // Belongs to another trip and must stay out of the list, whose count below is 1.
    add("if_fuelp", {{"tripkeyid", "another trip"}});
    inNextWindow([&](Driver purchase) {
        purchase.screenshot("if_roadpbytrip");
        // The comments and the odometer reading are filled in from the trip before anything is
        // typed.
        EXPECT_EQ(purchase.text("fpcomments"),
                  "Trip # A-1                 \nBeginning Odometer      99,500\nEnding Odometer      99,900");
        purchase.click("Save");
        purchase.showPage("List");
        EXPECT_EQ(purchase.text("count"), "1");
        purchase.showPage("Road Purchase Details");
        purchase.window().findChild<QWidget*>("fpcomments")->setFocus();
        // Selects the whole comment, so that the typing replaces it.
        purchase.press(Qt::Key_A, Qt::ControlModifier);
        purchase.type("Seen");
        // Closed without another Save, so the form itself has to store the comment typed since the
        // last one.
        purchase.window().close();
    });
    open("if_mlsrv", [](Driver form) { form.click("New Road P..."); });
    // The other trip's purchase was added first, so the last row is the one made here.
    EXPECT_EQ(stored("if_fuelp", {"taxpayerid", "tripkeyid", "odomread", "datepur", "unitno", "fpcomments"}).last(),
              audit.keyid() + "|" + trip.keyid() + "|99500|02/05/2024|7|Seen");
}

TEST_F(FuelForms, ATankIsBalancedAndOnlyANewRowTakesTheLastEndingInventory) {
    open("if_blkfl", [&](Driver form) {
        form.click("New");
        form.enter("tankid", "T1");
        // 1000 at the start and 5000 received less 1200 left make 4800 available. The uses of
        // 4500, 100 and 50 make 4650, so 150 are unaccounted for, which is 3.125 percent of 4800
        // and is stored as 3.13.
        form.type("1000\t5000\t\t1200\t4500\t100\t\t50\t");
        form.click("Save");
        form.click("Edit");
        // Editing must leave the opening inventory at 1000. Taking the last ending inventory here
        // would make it 1200.
        form.enter("tankid", "T2");
        form.click("Save");
        form.click("New");
        // The new row opens with the 1200 left in the row before. Nothing is used from it, so all
        // of it is unaccounted for, which is 100 percent.
        form.enter("tankid", "T3");
        form.click("Save");
    });
    EXPECT_THAT(stored("if_bulkf",
                       {"fueltype", "taxfreeorpaid", "openinv", "gals_avail", "gals_used", "gals_gorl", "gain_loss"}),
                ElementsAre("Diesel|Tax Paid|1000|4800|4650|150|3.13", "Diesel|Tax Paid|1200|1200|0|1200|100"));
}

TEST_F(FuelForms, TypedAndTransferredRowsAreJudgedByTheRange) {
    // 1000 miles on the 150 gallons below give 6.67, inside the range of 5 to 7.5.
    addTrip({{"milesaud", 1'000}});
    add("if_fuelp", {{"unitno", "7"}, {"fueltype", "DIESEL"}, {"retperiod", quarter}, {"nogalaud", 150}});
    open("if_mpg", [&](Driver form) {
        form.enter("minmpg", "5");
        form.enter("maxmpg", "7.5");
        form.click("Transfer Sample in from Trips and Fuel Purchases");
        form.click("New");
        // The digits after the date's first eight go to the next field. 1000 miles on 120 gallons
        // give 8.33, above the range.
        form.type("Diesel\t063020248\t1000\t120\t");
        form.click("Save");
        EXPECT_THAT(form.column("mpg"), ElementsAre("6.67", "8.33"));
        EXPECT_THAT(form.column("verdict"), ElementsAre("Yes", "No"));
        form.click("Expand >");
        // The expanded view takes no new rows, and reducing it must bring the button back.
        EXPECT_FALSE(form.isEnabled("New"));
        form.click("Reduce <");
        EXPECT_TRUE(form.isEnabled("New"));
    });
}

} // namespace
} // namespace ordavo::survey
