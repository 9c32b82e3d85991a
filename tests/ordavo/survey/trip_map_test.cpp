#include "ordavo/ifta/computation.h"
#include "ordavo/ifta/factor_posting.h"
#include "ordavo/survey/forms/map/map_control.h"
#include "ordavo/survey/forms/map/zip_lookup.h"
#include "ordavo/ui/work_form.h"
#include "tests/ordavo/survey/survey_test.h"
#include "tests/support/locations.h"

namespace ordavo::survey {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The windows of an open trip map.
struct Windows {
    Driver survey, map, create;
    MapControl& control;
};

class TripMap : public SurveyTest {
protected:
    TripMap() { useMapData(locations::built("map")); }

    void useMapData(const QString& folder) { store.update(Query("files").where("exe", "Velmora"), {{"path", folder}}); }

    static QWidget& child(const Driver& form, const QString& name) {
        QWidget& window = *form.window().findChildren<QWidget*>(name).at(0);
        activate(*window.window());
        return window;
    }

    /// From the survey's last trip to Create Trip.
    void onMap(const std::function<void(Windows)>& use) {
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
            if (windows.control.search(place).size() > 1)
                inNextWindow([](Driver list) { list.type("\n"); });
            windows.create.type(place + '\n');
        }
    }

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

    Decimal assessedTax() {
        ifta::computation(store, context, desktop.date);
        return sum(store.load(Query("if_qtrjr")), "atottaxpaid");
    }

    const Record trip = addTrip({{"tripno", "A"}});
};

TEST_F(TripMap, DenverToOmahaChangesTheAssessment) {
    for (const auto& [code, rate] : {std::pair{"CO", "0.205"}, {"NE", "0.291"}}) {
        report(code, 10'000);
        addRate(code, rate);
    }
    store.update(Query("if_qtr"), {{"qtotmiles", 20'000}, {"qtotgals", 4000}, {"qavempg", 5}});
    const Decimal before = assessedTax();
    onMap([&](Windows windows) {
        enterPlaces(windows, {"Denver, CO", "Omaha, NE"});
        windows.create.click("Generate Trip");
        EXPECT_FALSE(windows.create.isOpen());
        inNextWindow([](Driver details) {
            EXPECT_THAT(details.column("jjurisdict"), ElementsAre("CO", "NE"));
            details.enterCell(0, "jmilesrep", "170");
            details.enterCell(1, "jmilesrep", "200"); // Most is missing where the rate is higher.
        });
        windows.map.click("Close - To Details");
    });
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());
    EXPECT_THAT(stored("if_mlsrv", {"tripdesc", "deppoint", "arvpoint"}),
                ElementsAre("Denver, CO  Omaha, NE|Denver|Omaha"));
    const Record routed = *store.first(Query("if_mlsrv"));
    EXPECT_NEAR(routed.integer("cummissm"), 540, 15);
    EXPECT_EQ(routed.number("cummissm"), sum(store.load(Query("if_missm")), "jmilesmap"));
    EXPECT_TRUE(routed.text("drivinst").contains("I-80"));

    ifta::refreshFactors(store, context, ifta::milesSide);
    Records factors = store.load(view(ifta::milesSide.view, context));
    for (Record& factor : factors) {
        EXPECT_GT(factor.number("errorfactor"), Decimal(0));
        factor.set({{"postthis", true}, {"q1", true}});
    }
    store.save(factors);
    EXPECT_EQ(ifta::transferFactors(store, context, ifta::milesSide), ifta::Transfer::Done);
    EXPECT_GT(assessedTax(), before);
}

TEST_F(TripMap, StaysWithItsTripAndGivesAProvinceOneLineWithItsRate) {
    addRate("QC", "0.56");
    addTrip({{"tripno", "B"}, {"sampleperiod", 2}});
    store.update(Query("if_mlsrv").where("tripno", "A"), {{"tripqtr", QDate(2024, 6, 30)}});
    onMap([&](Windows windows) {
        windows.survey.click("Top");
        activate(windows.create.window());
        enterPlaces(windows, {"Albany, NY", "Montreal, QC"});
        desktop.answers = {Answer::No, Answer::Yes};
        windows.create.click("Generate Trip");
        EXPECT_THAT(desktop.takeMessages(),
                    ElementsAre("NY will need to be added to Audit!", "QC will need to be added to Audit!"));
        EXPECT_THAT(stored("if_missm", {"jtripno", "jjurisdict"}), ElementsAre("B|NY", "B|QC"));
        EXPECT_EQ(store.first(Query("if_qtrjr").where("jurisdict", "QC"))->number("taxrate"), Decimal(56) / 100);

        // A carrier that reports under the older code keeps it, and has a rate all the same.
        store.update(Query("if_qtrjr").where("jurisdict", "QC"), {{"jurisdict", "PQ"}, {"taxrate", 0}});
        windows.map.click("Create or Generate Trip...");
        windows.create.click("Generate Trip");
    });
    EXPECT_THAT(stored("if_missm", {"jjurisdict"}), ElementsAre("NY", "PQ"));
    EXPECT_THAT(stored("if_qtrjr", {"jurisdict"}), ElementsAre("TX", "PQ", "NY"));
    assessedTax();
    EXPECT_EQ(store.first(Query("if_qtrjr").where("jurisdict", "PQ"))->number("taxrate"), Decimal(56) / 100);
}

TEST_F(TripMap, ARouteThatIsNotWholeLeavesTheTripAlone) {
    add("if_missm", {{"tripkeyid", trip.keyid()}, {"jjurisdict", "TX"}, {"jmilesaud", 77}});
    onMap([&](Windows windows) {
        const auto refusal = [&](std::deque<Answer> answers = {}) {
            desktop.takeMessages();
            desktop.answers = answers;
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
        EXPECT_EQ(refusal({Answer::No}), "Leg 3, Xyzzy, has not been found on the map.");
        startOver({"75201", "77002", "Juneau, AK"});
        EXPECT_EQ(refusal(), "No route was found for leg 2, from Houston, TX to Juneau, AK.");
        startOver({"75201", "77002"});
        failWrites("if_missm");
        EXPECT_FALSE(refusal().isEmpty());
        allowWrites();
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
        const QStringList keys = stored("cvelmora", {"keyid"});
        const auto clickOn = [&](const QString& zip) {
            emit windows.control.ClickOnMap(1, 0, 0, 0, 0, 1, windows.control.search(zip).at(0).locationId);
        };
        clickOn("80202"); // A search has switched clicks off.
        form.click("Interactive click on map - No");
        form.clickCell(1, "zipx", "cvelmora");
        clickOn("68102");
        EXPECT_THAT(points(), ElementsAre("1|Dallas|TX", "2|Omaha|NE", "3|Houston|TX", "4||"));

        form.clickCell(0, "cityx", "cvelmora");
        form.click("Insert");
        inNextWindow([](Driver list) { list.click("Close"); });
        form.type("Springfield\n");
        form.press(Qt::Key_Down);
        form.press(Qt::Key_Down);
        form.type("Nowhere");
        form.press(Qt::Key_Down);
        EXPECT_THAT(points(), ElementsAre("1|Springfield|", "2|Dallas|TX", "3|Nowhere|", "4|Houston|TX", "5||"));
        EXPECT_EQ(stored("cvelmora", {"keyid"}).first(keys.size()), keys);

        form.clickCell(1, "cityx", "cvelmora");
        form.click("Delete");
        EXPECT_THAT(points(), ElementsAre("1|Springfield|", "2|Nowhere|", "3|Houston|TX", "4||"));
    });
}

TEST_F(TripMap, OptionsAreStoredAtOnceAndReachTheMapOnClosing) {
    store.update(Query("optionstrips"), {{"oproutemethod", ""}});
    onMap([&](Windows windows) {
        EXPECT_THAT(stored("optionstrips", {"oproutemethod"}), ElementsAre("practical"));
        inNextWindow([&](Driver options) {
            options.click("Reduce Toll");
            options.choose("oproutemethod", "shortest");
            options.enter("oplevel", "-27");
            EXPECT_THAT(stored("optionstrips", {"oproutemethod", "oplevel"}), ElementsAre("shortest|-2"));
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
        Driver map(child(survey, "velmoranew"));
        EXPECT_THAT(desktop.takeMessages(), ElementsAre("Unable to initialize map control"));
        EXPECT_FALSE(map.isEnabled("Create or Generate Trip..."));
        map.click("Close - To Survey");
    });
    EXPECT_EQ(everythingStored(), before);

    useMapData(locations::built("map"));
    EXPECT_EQ(lookUp("80202").value().city, "Denver");
    EXPECT_EQ(lookUp("68102").value().jurisdiction, "NE");
    EXPECT_FALSE(lookUp("00000"));
}

TEST_F(TripMap, MilesAreRoundedColumnByColumn) {
    const Route route{{}, {{"KS", 15, 15, 30}, {"NF", 4, 0, 4}}};
    EXPECT_THAT(shown(milesByState(store, trip, route), {"jur", "nontollm", "tollmiles", "totmiles"}),
                ElementsAre("KS|2|2|3", "NL|0|0|0"));
}

} // namespace
} // namespace ordavo::survey
