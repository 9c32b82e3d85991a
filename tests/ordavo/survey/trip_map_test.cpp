/*
 * Drives the trip map the way a user does and then compares the stored tables with expected text.
 * A test goes from the survey to the map and on to Create Trip, types places and generates the
 * trip. The places are kept in cvelmora, the miles by jurisdiction land in if_missm, the trip's
 * own figures in if_mlsrv, and jurisdictions new to the audit in if_qtrjr. The windows share the
 * fixture's store, workspace and desktop. The handler for a modal window, and the answers to
 * questions, have to be queued before the click that brings them up.
 */
#include "ordavo/core/error.h"
#include "ordavo/ifta/forms/register.h"
#include "ordavo/survey/forms/map/map_control.h"
#include "ordavo/survey/forms/map/mapped_miles.h"
#include "ordavo/survey/forms/map/zip_lookup.h"
#include "ordavo/survey/map/route_points.h"
#include "ordavo/ui/work_form.h"
#include "tests/ordavo/survey/survey_test.h"
#include "tests/support/locations.h"

#include <QTemporaryDir>

namespace ordavo::survey {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The windows of an open trip map.
struct Windows {
    // The control belongs to the open map window, so a Windows must not be kept after onMap() has
    // returned.
    Driver survey, map, create;
    MapControl& control;
};

class TripMap : public SurveyTest {
protected:
    TripMap() {
        registerForms(workspace); // With the map's own zip codes.
        ifta::registerForms(workspace);
        useMapData(locations::built("map"));
    }

    void useMapData(const QString& folder) { store.update(Query("files").where("exe", "Velmora"), {{"path", folder}}); }

    // Takes the first descendant of that object name; there must be one, since at(0) has nothing
    // to return on an empty list. The window around it is activated so that the keys typed next
    // arrive there.
    static QWidget& child(const Driver& form, const QString& name) {
        QWidget& window = *form.window().findChildren<QWidget*>(name).at(0);
        activate(*window.window());
        return window;
    }

    /// From the survey's last trip to Create Trip.
    void onMap(const std::function<void(Windows)>& use) {
        // The map and Create Trip are found as children, not met through inNextWindow(): they stay
        // open beside the survey, so use() can go back and forth between the three.
        open("if_mlsrv", [&](Driver survey) {
            survey.click("Velmora ...");
            Driver map(child(survey, "velmoranew"));
            auto& control = dynamic_cast<MapControl&>(child(map, "velmora81"));
            map.click("Create or Generate Trip...");
            use({survey, map, Driver(child(map, "frmCreateTrip")), control});
        });
    }

    /// Types each place, and takes the first of several hits.
    void enterPlaces(Windows& windows, const QStringList& places) {
        for (const QString& place : places) {
            // Several hits make the form open a list while the place is being typed, so the
            // handler is queued first. For a single hit or none it must not be queued, or it would
            // catch some later window instead.
            if (windows.control.search(place).size() > 1)
                inNextWindow([](Driver list) { list.type("\n"); });
            windows.create.type(place + '\n');
        }
    }

    // Gives the first return a line at 5 miles a gallon: 10,000 miles make 2,000 gallons. The
    // return must exist already.
    void report(const QString& code, int miles) {
        add("if_qtrjr", {{"qtrkeyid", store.first(Query("if_qtr"))->keyid()},
                         {"retperiod", quarter},
                         {"fueltype", "DIESEL"},
                         {"jurisdict", code},
                         {"totmiles", miles},
                         {"taxmiles", miles},
                         {"paidgals", miles / 5}});
    }

    void addRate(const QString& code, const char* rate) {
        store.insert(
            "iftataxes",
            {{"qtrenddt", quarter}, {"stcd", code}, {"fueltyp", "DIESEL"}, {"taxamt", *Decimal::parse(QString(rate))}});
    }

    // Runs the computation form, which writes atottaxpaid into the stored lines, and then adds
    // them up. A call therefore changes the store even when its result is not used.
    Decimal assessedTax() {
        open("iftaxdue", [](Driver form) { form.click("Process Interest & Penalty Computation"); });
        return sum(store.load(Query("if_qtrjr")), "atottaxpaid");
    }

    // As a member initialiser this runs before the constructor's body, so the trip is stored
    // before the forms are registered and the map folder is set.
    const Record trip = addTrip({{"tripno", "A"}});
};

TEST_F(TripMap, DenverToOmahaChangesTheAssessment) {
    for (const auto& [code, rate] : {std::pair{"CO", "0.205"}, {"NE", "0.291"}}) {
        report(code, 10'000);
        addRate(code, rate);
    }
    // The return has to agree with its two lines: 2 x 10,000 miles, 2 x 2,000 gallons, 5 miles a
    // gallon.
    store.update(Query("if_qtr"), {{"qtotmiles", 20'000}, {"qtotgals", 4000}, {"qavempg", 5}});
    const Decimal before = assessedTax();
    onMap([&](Windows windows) {
        enterPlaces(windows, {"Denver, CO", "Omaha, NE"});
        windows.create.click("Generate Trip");
        EXPECT_FALSE(windows.create.isOpen());
        // Queued for the window that the closing click below opens. The typed miles come to 370
        // against the roughly 540 routed, which is what lifts the error factors above zero.
        inNextWindow([](Driver details) {
            EXPECT_THAT(details.column("jjurisdict"), ElementsAre("CO", "NE"));
            details.enterCell(0, "jmilesrep", "170");
            details.enterCell(1, "jmilesrep", "200"); // Most is missing where the rate is higher.
        });
        windows.map.click("Close - To Details");
    });
    // CO and NE have lines in the audit through report(), so there is no question about adding
    // them.
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());
    EXPECT_THAT(stored("if_mlsrv", {"tripdesc", "deppoint", "arvpoint"}),
                ElementsAre("Denver, CO  Omaha, NE|Denver|Omaha"));
    const Record routed = *store.first(Query("if_mlsrv"));
    // The length may differ by up to 15 miles, but the trip's total must equal the sum of its
    // lines exactly, without a rounding difference.
    EXPECT_NEAR(routed.integer("cummissm"), 540, 15);
    EXPECT_EQ(routed.number("cummissm"), sum(store.load(Query("if_missm")), "jmilesmap"));
    EXPECT_TRUE(routed.text("drivinst").contains("I-80"));

    open("ifta2", [&](Driver form) {
        form.showPage("Trip Survey Error Factor Adj.");
        form.click("Refresh from Trip Surveys");
        // The cells are compared as text. That works because a minus sign sorts before a digit:
        // "-0.10000" fails and "0.00001" passes.
        EXPECT_THAT(form.column("errorfactor"),
                    testing::AllOf(testing::SizeIs(testing::Ge(2)), testing::Each(testing::Gt(QString("0.00000")))));
        form.clickHeading("postthis");
        form.clickHeading("q1");
        form.click("Transfer Error Factor to Audited Factor");
    });
    EXPECT_GT(assessedTax(), before);
}

TEST_F(TripMap, StaysWithItsTripAndGivesAProvinceOneLineWithItsRate) {
    addRate("QC", "0.56");
    addTrip({{"tripno", "B"}, {"sampleperiod", 2}});
    store.update(Query("if_mlsrv").where("tripno", "A"), {{"tripqtr", QDate(2024, 6, 30)}});
    onMap([&](Windows windows) {
        // Moves the survey from trip B to trip A while the map stays open. The lines must still go
        // to B, the trip the map was opened from.
        windows.survey.click("Top");
        activate(windows.create.window());
        enterPlaces(windows, {"Albany, NY", "Montreal, QC"});
        // NY is declined and QC accepted, in the order of the messages. Declining keeps a
        // jurisdiction out of if_qtrjr but not out of the trip's own lines.
        desktop.answers = {Answer::No, Answer::Yes};
        windows.create.click("Generate Trip");
        EXPECT_THAT(desktop.takeMessages(),
                    ElementsAre("NY will need to be added to Audit!", "QC will need to be added to Audit!"));
        EXPECT_THAT(stored("if_missm", {"jtripno", "jjurisdict"}), ElementsAre("B|NY", "B|QC"));
        EXPECT_EQ(store.first(Query("if_qtrjr").where("jurisdict", "QC"))->number("taxrate"), Decimal(56) / 100);

        // A carrier that reports under the older code keeps it, and has a rate all the same.
        store.update(Query("if_qtrjr").where("jurisdict", "QC"), {{"jurisdict", "PQ"}, {"taxrate", 0}});
        // The first run closed Create Trip but kept its points, so the reopened window can
        // generate at once from the same places.
        windows.map.click("Create or Generate Trip...");
        windows.create.click("Generate Trip");
    });
    // The second run replaces the trip's lines rather than adding to them, and files the miles of
    // QC under PQ, the code the audit now holds.
    EXPECT_THAT(stored("if_missm", {"jjurisdict"}), ElementsAre("NY", "PQ"));
    // NY, declined the first time, is added now, behind the row that began as QC.
    EXPECT_THAT(stored("if_qtrjr", {"jurisdict"}), ElementsAre("TX", "PQ", "NY"));
    // The rate of this line was set to 0 above and addRate() entered 0.56 for QC only, so a line
    // under PQ must still find it.
    assessedTax();
    EXPECT_EQ(store.first(Query("if_qtrjr").where("jurisdict", "PQ"))->number("taxrate"), Decimal(56) / 100);
}

TEST_F(TripMap, ARouteThatIsNotWholeLeavesTheTripAlone) {
    add("if_missm", {{"tripkeyid", trip.keyid()}, {"jjurisdict", "TX"}, {"jmilesaud", 77}});
    onMap([&](Windows windows) {
        // Expects one failed run: the window stays open, and the TX line and the trip are as they
        // were. Messages left from typing the places are dropped first, so the line returned
        // belongs to this run; without a message it is empty.
        const auto refusal = [&](std::deque<Answer> answers = {}) {
            desktop.takeMessages();
            desktop.answers = std::move(answers);
            windows.create.click("Generate Trip");
            EXPECT_TRUE(windows.create.isOpen());
            EXPECT_THAT(stored("if_missm", {"jjurisdict", "jmilesaud"}), ElementsAre("TX|77"));
            EXPECT_THAT(stored("if_mlsrv", {"milesrep", "tripdesc"}), ElementsAre("0|"));
            return desktop.takeMessages().value(0).section(u'\n', 0, 0);
        };
        const auto startOver = [&](const QStringList& places) {
            windows.create.click("Delete All");
            enterPlaces(windows, places);
        };
        EXPECT_EQ(refusal(), "No trip generated, you must have legs.");
        startOver({"75201"});
        EXPECT_EQ(refusal(), "No jurisdiction information to process.");
        startOver({"75201", "77002", "Xyzzy"});
        // Xyzzy has no hit and is point 3 without a location. Here a leg number counts points; in
        // the message about Juneau it counts the stretches between them, so the one from Houston
        // is the second.
        EXPECT_EQ(refusal({Answer::No}), "Leg 3, Xyzzy, has not been found on the map.");
        startOver({"75201", "77002", "Juneau, AK"});
        EXPECT_EQ(refusal(), "No route was found for leg 2, from Houston, TX to Juneau, AK.");
        startOver({"75201", "77002"});
        // A write that fails must leave the old line in place too, which refusal() checks; the
        // wording of the message does not matter.
        failWrites("if_missm");
        EXPECT_FALSE(refusal().isEmpty());
        allowWrites();
        // Gives the second place a location the map does not have, while its city name stays for
        // the message.
        store.update(Query("cvelmora").where("countx", 2), {{"locationidx", 5}});
        EXPECT_EQ(refusal(), "Leg 2, Houston, TX, is not known to this map. Enter it again.");
    });
}

TEST_F(TripMap, PointsKeepTheirKeysAndNumbersThroughEveryEdit) {
    const auto points = [&] {
        return shown(store.load(Query("cvelmora").orderBy("countx")), {"countx", "cityx", "statex"});
    };
    onMap([&](Windows windows) {
        Driver& form = windows.create;
        enterPlaces(windows, {"75201", "77002"});
        // Kept to show later that the edits renumber these rows instead of writing them anew.
        const QStringList keys = stored("cvelmora", {"keyid"});
        const auto clickOn = [&](const QString& zip) {
            // Sends the control's own signal in place of a mouse click; the last argument is the
            // location that was hit.
            emit windows.control.ClickOnMap(1, 0, 0, 0, 0, 1, windows.control.search(zip).at(0).locationId);
        };
        clickOn("80202"); // A search has switched clicks off.
        // The caption tells the present state, so this turns clicks on.
        form.click("Interactive click on map - No");
        // Houston becomes the current row, and the clicked place goes in before it: Omaha takes
        // number 2 and Houston moves to 3.
        form.clickCell(1, "zipx", "cvelmora");
        clickOn("68102");
        EXPECT_THAT(points(), ElementsAre("1|Dallas|TX", "2|Omaha|NE", "3|Houston|TX", "4||"));

        form.clickCell(0, "cityx", "cvelmora");
        form.click("Insert");
        // Springfield has several hits; closing the list without a pick leaves the typed name with
        // no state.
        inNextWindow([](Driver list) { list.click("Close"); });
        form.type("Springfield\n");
        form.press(Qt::Key_Down);
        form.press(Qt::Key_Down);
        // Typed over Omaha. It has no hit, so the name stays and the state is emptied; Down takes
        // the entry just as Enter does.
        form.type("Nowhere");
        form.press(Qt::Key_Down);
        EXPECT_THAT(points(), ElementsAre("1|Springfield|", "2|Dallas|TX", "3|Nowhere|", "4|Houston|TX", "5||"));
        EXPECT_EQ(stored("cvelmora", {"keyid"}).first(keys.size()), keys);

        form.clickCell(1, "cityx", "cvelmora");
        // Dallas goes and the rows behind it move up by one, so the numbers have no gap.
        form.click("Delete");
        EXPECT_THAT(points(), ElementsAre("1|Springfield|", "2|Nowhere|", "3|Houston|TX", "4||"));
    });
}

TEST_F(TripMap, TheGpsBoxFillsTheCurrentPointAndAPickMovesOn) {
    store.update(Query("optionstrips"), {{"opshowgps", true}});
    onMap([&](Windows windows) {
        // Of the three entries only Denver opens a list, so one handler is enough. Xyzzy brings a
        // message and uses up no point, which makes Omaha number 2.
        inNextWindow([](Driver list) { list.type("\n"); });
        for (const char* place : {"Denver, CO", "Xyzzy", "68102"})
            windows.create.enter("gpsstart", place);
        EXPECT_EQ(windows.create.text("gpsstart"), "");
    });
    EXPECT_THAT(desktop.takeMessages(), ElementsAre("Location Not Found."));
    EXPECT_THAT(stored("cvelmora", {"countx", "cityx", "statex"}), ElementsAre("1|Denver|CO", "2|Omaha|NE"));
}

TEST_F(TripMap, TheCityListHandsBackItsCurrentCity) {
    WorkForm opener({workspace}, "Opener");
    Cursor& candidates = opener.openScratch(candidateTable());
    const auto chosen = [&](const std::function<void(Driver)>& use) {
        inNextWindow(use);
        // The call returns only when the list has closed, after use() has run, so the result can
        // be read on the next line.
        EXPECT_TRUE(workspace.open("citylookup", &opener));
        return context.value("gthiscity").value().text().trimmed();
    };
    const auto enterOnSecond = [](Driver list) {
        list.clickCell(1, "cityx");
        list.screenshot("citylookup");
        list.type("\n");
    };
    candidates.setRows(candidatesOf({{"Salem", "OR"}, {"Salina", "KS"}}));
    EXPECT_EQ(chosen(enterOnSecond), "Salina");
    candidates.setRows({});
    // The run before left Salina in gthiscity, so an empty list has to clear it.
    EXPECT_EQ(chosen([](Driver list) { list.click("OK"); }), "");
}

TEST_F(TripMap, AMileageTextKeepsTypedMilesAndATripWithoutFuelTypeUsesTheFirstReturn) {
    store.update(Query("if_mlsrv"), {{"fueltype", ""}});
    // Three lines that end differently: TX has typed miles only, AR typed and map miles, MO map
    // miles only. Once the text is read, TX keeps 77 and gets 80 from the map, AR keeps 9 while
    // its map miles go to 0, and MO, with nothing typed, is gone.
    add("if_missm", {{"tripkeyid", trip.keyid()}, {"jjurisdict", "TX"}, {"jmilesaud", 77}});
    add("if_missm", {{"tripkeyid", trip.keyid()}, {"jjurisdict", "AR"}, {"jmilesaud", 9}, {"jmilesmap", 9}});
    add("if_missm", {{"tripkeyid", trip.keyid()}, {"jjurisdict", "MO"}, {"jmilesmap", 5}});
    const QString heading = "Miles:  1,080.0\r\n\r\nDallas, TX\r\nTulsa, OK\r\n\r\nState  Total\r\n";
    open("if_mlsrv", [&](Driver survey) {
        auto& form = dynamic_cast<WorkForm&>(survey.window());
        Cursor& trips = form.workCursor();
        const QStringList before = everythingStored();
        // No text, no states, a word for a number, and a comma that does not part three digits:
        // each is refused before anything is stored.
        for (const QString& broken : {QString(), heading, heading + "  TX     none", heading + "  TX     8,0"})
            EXPECT_THROW(parse(form, trips, broken, {}), Error);
        EXPECT_EQ(everythingStored(), before);
        // US is the sum line, 80 + 1,000 = 1,080, and must not become a jurisdiction.
        EXPECT_TRUE(parse(form, trips, heading + "  TX     80.0\r\n  OK  1,000.0\r\n  US  1,080.0\r\n", "North"));
    });
    EXPECT_THAT(desktop.takeMessages(), ElementsAre("OK will need to be added to Audit!"));
    EXPECT_THAT(stored("if_missm", {"jjurisdict", "jmilesaud", "jmilesmap"}),
                ElementsAre("TX|77|80", "AR|9|0", "OK|1000|1000"));
    EXPECT_THAT(stored("if_mlsrv", {"tripdesc", "deppoint", "arvpoint", "milesrep", "cummissm"}),
                ElementsAre("North|Dallas, TX|Tulsa, OK|1080|1080"));
    // The trip has no fuel type, so the new OK line gets DIESEL from the first return.
    EXPECT_THAT(stored("if_qtrjr", {"jurisdict", "fueltype"}), ElementsAre("TX|DIESEL", "OK|DIESEL"));
}

TEST_F(TripMap, OptionsAreStoredAtOnceAndReachTheMapOnClosing) {
    // An empty method is replaced on opening the map, before any option is touched.
    store.update(Query("optionstrips"), {{"oproutemethod", ""}});
    onMap([&](Windows windows) {
        EXPECT_THAT(stored("optionstrips", {"oproutemethod"}), ElementsAre("practical"));
        inNextWindow([&](Driver options) {
            options.click("Reduce Toll");
            options.choose("oproutemethod", "shortest");
            // The box has room for the minus and one digit, so the 7 is dropped.
            options.enter("oplevel", "-27");
            EXPECT_THAT(stored("optionstrips", {"oproutemethod", "oplevel"}), ElementsAre("shortest|-2"));
            // The table already has the new values here, but the control gets them only when the
            // window closes.
            EXPECT_FALSE(windows.control.get("ReduceToll").toBool());
            options.click("Close");
        });
        windows.map.click("Options...");
        EXPECT_TRUE(windows.control.get("ReduceToll").toBool());
        EXPECT_EQ(windows.control.get("RoutingMethod").toString().toLower(), "shortest");
    });
}

TEST_F(TripMap, WithoutMapDataTheSurveyGoesOnAndZipCodesAreUnknown) {
    useMapData("no such folder");
    const ZipLookup lookUp = getcityfromzip(workspace);
    EXPECT_FALSE(lookUp("80202"));
    const QStringList before = everythingStored();
    open("if_mlsrv", [&](Driver survey) {
        survey.click("Velmora ...");
        // The map window opens even so, but with its button disabled, which is why onMap() cannot
        // be used here.
        Driver map(child(survey, "velmoranew"));
        EXPECT_THAT(desktop.takeMessages(), ElementsAre("Unable to initialize map control"));
        EXPECT_FALSE(map.isEnabled("Create or Generate Trip..."));
        map.click("Close - To Survey");
    });
    EXPECT_EQ(everythingStored(), before);

    // The same lookUp now finds its city, so it neither remembers the earlier failure nor keeps
    // the folder it was made with.
    useMapData(locations::built("map"));
    EXPECT_EQ(lookUp("68102").value().county, "Douglas");
    EXPECT_FALSE(lookUp("00000"));
    open("if_roadp", [](Driver form) {
        form.click("New");
        // The four digits after the dash do not hinder the lookup: the city is that of 68102.
        form.enter("zipcode", "68102-1234");
        EXPECT_EQ(form.text("city") + '|' + form.text("jurisdict"), "Omaha|NE  Nebraska");
        form.click("Undo");
    });
}

TEST_F(TripMap, AMapFolderWithoutItsTilesIsNamedWithTheFileItLacks) {
    const QTemporaryDir copy;
    const QDir built(locations::built("map"));
    // The || skips the copy for the one file left out; a failed copy of another file ends the test
    // at once and names it.
    for (const QString& name : built.entryList(QDir::Files))
        ASSERT_TRUE(name == "dataw4.bin" || QFile::copy(built.filePath(name), copy.filePath(name)))
            << name.toStdString();
    useMapData(copy.path());
    open("if_mlsrv", [&](Driver survey) {
        survey.click("Velmora ...");
        Driver map(child(survey, "velmoranew"));
        EXPECT_THAT(desktop.takeMessages(), ElementsAre("Unable to initialize map control"));
        EXPECT_EQ(map.text("summary"), QDir::toNativeSeparators(copy.path()) +
                                           " holds no usable map data: dataw4.bin is missing. See File Locations.");
        map.click("Close - To Survey");
    });
}

TEST_F(TripMap, OnceTheMapHasOpenedAFullFieldOfTheSurveyWaitsForEnterOrTab) {
    // Fills the date to its last digit and reports whether the focus stayed there. Tab leaves the
    // field in either case, and Save ends the edit so that the next call can click Edit again.
    const auto dateWaits = [](Driver survey) {
        survey.click("Edit");
        QWidget* date = survey.window().findChild<QWidget*>("tripdate");
        date->setFocus();
        survey.type("02062024");
        const bool waits = date->hasFocus();
        survey.type("\t");
        EXPECT_FALSE(date->hasFocus());
        survey.click("Save");
        return waits;
    };
    open("if_mlsrv", [&](Driver survey) {
        EXPECT_FALSE(dateWaits(survey));
        survey.click("Velmora ...");
        Driver(child(survey, "velmoranew")).click("Close - To Survey");
        // Having opened the map once is enough; it has been closed again by now.
        EXPECT_TRUE(dateWaits(survey));
        // The purchases of the trip are a form of their own.
        inNextWindow([&](Driver purchase) {
            QWidget* date = purchase.window().findChild<QWidget*>("datepur");
            date->setFocus();
            purchase.type("02062024");
            EXPECT_FALSE(date->hasFocus());
            purchase.click("Undo");
        });
        survey.click("New Road P...");
    });
    // A survey opened anew behaves as before, so the change belongs to the one open form and not
    // to the program.
    open("if_mlsrv", [&](Driver survey) { EXPECT_FALSE(dateWaits(survey)); });
}

TEST_F(TripMap, TheMapsLastJurisdictionIsCounted) {
    onMap([&](Windows windows) {
        // The route ends in the last jurisdiction: a loop that stops one short would still give
        // the BC line and lose YT.
        enterPlaces(windows, {"Dawson Creek, BC", "Whitehorse, YT"});
        windows.create.click("Generate Trip");
    });
    EXPECT_THAT(stored("if_missm", {"jjurisdict"}), ElementsAre("BC", "YT"));
}

TEST_F(TripMap, MilesAreRoundedColumnByColumn) {
    // Route miles are in tenths. KS has 1.5, 1.5 and 3.0, which round to 2, 2 and 3, so a total
    // need not be the sum of its rounded parts; 0.4 rounds to 0. NF comes back under the code NL.
    const Route route{{}, {{"KS", 15, 15, 30}, {"NF", 4, 0, 4}}};
    EXPECT_THAT(shown(milesByState(store, trip, route), {"jur", "nontollm", "tollmiles", "totmiles"}),
                ElementsAre("KS|2|2|3", "NL|0|0|0"));
}

} // namespace
} // namespace ordavo::survey
