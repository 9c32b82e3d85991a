/*
 * Tests the whole control from its automation surface: calls and puts by name, saved and loaded
 * state, the map window it hosts, and the errors raised for damaged data folders. Tests built on
 * the fixtures get a control whose shared data set was reset first, and the initialised fixture
 * also loads a small two-state map. The folder tests build their own map, damage or replace one
 * file, reset the shared data and only then initialise a control on that folder. Most checks go
 * through get, put and call, so they see what an outside caller would see.
 */
#include "cartavel/control/automation/member_table.h"
#include "cartavel/control/property_page.h"
#include "cartavel/mapc/output/install_files.h"
#include "cartavel/mapdata/codec/data_file.h"
#include "cartavel/mapwnd/map_window.h"
#include "tests/cartavel/control/control_fixture.h"
#include "tests/cartavel/support/damaged_bytes.h"

#include <QAction>
#include <QCborMap>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace cartavel {
namespace {

// Calls the members straight from the member table, so a newly added row is covered without a
// change here. errorOf swallows only AutomationError; any other exception still fails the test.
TEST_F(ControlTest, EveryMemberIsSafeBeforeInitializeAndWithoutATrip) {
    // Some members take their text for the name of a file to write.
    const QTemporaryDir scratch;
    // Declared after `scratch`, so it is destroyed first: the process leaves the temporary folder
    // before that folder is removed.
    const auto goBack = qScopeGuard([before = QDir::currentPath()] { QDir::setCurrent(before); });
    QDir::setCurrent(scratch.path());
    for (const int trip : {1, 12}) {
        control.put("CurrentTrip", trip);
        for (const MemberFamily& family : control.members().families()) {
            for (const Member& member : family.members) {
                QVariantList ones;
                // Builds arguments that suit the declared types: an empty variant for an
                // out-parameter, a one-element list for an array and a plain 1 for the rest.
                for (const TypeName& type : member.binding.get.parameters)
                    ones.append(type.isOut ? out : type.dimensions ? QVariant(QVariantList{1}) : QVariant(1));
                // Initialize is passed over because the other members must meet a control that has
                // not been initialised.
                if (member.name() != "Initialize")
                    errorOf([&] { control.invoke(member.dispId, ones); });
            }
        }
    }
    EXPECT_EQ(control.TripMiles(), 0);
}

TEST_F(ControlTest, PutsFollowTheirRules) {
    // `got` is what a get returns after the put, and `marks` is whether the put left the control
    // modified. Rows run in order on one control, so some depend on the row before: 1000 colours
    // are cut to 256 and mark it, then 300 is also cut to 256, changes nothing and does not.
    const struct {
        const char* name;
        QVariant put;
        QVariant got;
        bool marks;
    } cases[] = {
        {"LandColor", 0x00FAF1EE, int(0xFFFAF1EE), true},
        {"WaterColor", 0x80FAF1EEU, int(0x80FAF1EE), true},
        {"LocationFontSize", 2, 6, true},
        {"NumOfFuelMapColors", 1000, 256, true},
        {"NumOfFuelMapColors", 300, 256, false},
        {"ScaleUnits", 3, 0, false},
        {"LeftButtonAction", 11, 0, false},
        {"LeftButtonAction", -1, -1, true},
        {"UseShadowText", true, true, false},
        {"ShieldScale", 5, 3, false},
        {"StreetPath", "streets", "streets/", true},
        {"RoutingMethod", "SHORTEST", "shortest", true},
        {"RoutingMethod", "scenic", "shortest", true},
        {"MileMultiplier", 5, 0.05F, false},
        {"MileMultiplier", 60, 0.05F, false},
        {"CurrentTrip", -5, 1, true},
        {"CurrentTrip", 12, 12, true},
        {"DisplayTrip", true, false, true},
        {"FuelNetwork", "a network", "Not implemented", true},
    };
    for (const auto& [name, put, got, marks] : cases) {
        // Saving clears the modified flag, so that isModified() below speaks for this row's put
        // alone.
        control.saveProperties();
        control.put(name, put);
        EXPECT_EQ(control.get(name), got) << name;
        EXPECT_EQ(control.isModified(), marks) << name;
    }
    // The window holds the colour with red and blue exchanged: the 0xFAF1EE put above arrives as
    // 0xEEF1FA, with full alpha.
    EXPECT_EQ(control.findChild<CMapWnd*>()->settings().LandColor, 0xFFEEF1FA);
    // The colour is given without alpha and reads back with 0xAF in that place. Index 4 answers 0
    // instead of raising an error.
    control.get("SetHazMatColor", {1, 0x0000FF});
    expectCall("GetHazMatColor", {int(0xAF0000FF), 1});
    expectCall("GetHazMatColor", {0, 4});
}

TEST_F(InitializedControlTest, MapAppearsThoughInitializedBeforeTheWindow) {
    control.resize(500, 400);
    control.show();
    const auto* window = control.findChild<CMapWnd*>();
    EXPECT_TRUE(window->isVisible());
    // The status bar takes the lowest 20 of the 400 pixels; once it is switched off, the window
    // fills the control.
    EXPECT_EQ(window->geometry(), QRect(0, 0, 500, 380));
    control.put("ShowStatusBar", false);
    EXPECT_EQ(window->geometry(), control.rect());
}

TEST_F(InitializedControlTest, PicturesCrossAsImagesAndPainters) {
    // call() puts the result at index 0, so the first argument, here the picture, is at index 1.
    QImage picture = call(control, "GetBMP", {out, 120, 90})[1].value<QImage>();
    ASSERT_EQ(picture.size(), QSize(120, 90));

    picture.fill(Qt::magenta);
    QPainter painter(&picture);
    expectCall("PrintMap", {1, QVariant::fromValue(&painter), 0, 0, 90, 60, 0});
    // The map is printed into 90 by 60 pixels from the corner, which covers columns 0 to 89.
    // Column 30 is therefore painted over, and column 90 is the first that must stay magenta.
    EXPECT_NE(picture.pixelColor(30, 45), Qt::magenta);
    EXPECT_EQ(picture.pixelColor(90, 45), Qt::magenta);
    // A number in place of the painter makes the call answer 0; it raises no error.
    expectCall("PrintMap", {0, 1234, 0, 0, 90, 60, 0});
}

TEST_F(ControlTest, AnEventSinkCanAnswer) {
    QStringList heard;
    // The sink sees the signal's arguments in order, so index 5 is "Yard". What it writes to the
    // last one travels back into `doIt`, which the signal takes by reference.
    control.connectEvents(&control, [&](const QString& name, QVariantList& arguments) {
        heard << name << arguments[5].toString();
        arguments.last() = 0;
    });
    short doIt = 1;
    emit control.findChild<CMapWnd*>()->DragDone(7, 1, 2, 3, 4, "Yard", doIt);
    EXPECT_EQ(heard, (QStringList{"DragDone", "Yard"}));
    EXPECT_EQ(doIt, 0);
}

TEST_F(ControlTest, LoadingKeepsWhatIsMissingOrDamagedUnlessItHasADefault) {
    control.put("LandColor", 0x123456);
    control.put("ShowTripLocCity", false);
    control.put("LevelOfDetail", 2);
    const QByteArray block = control.saveState();

    // The bag lacks LandColor and ShowTripLocCity: the first keeps its value, the second returns
    // to its default of true. "many" is no number, so LevelOfDetail stays 2, and 99 turns into
    // routing method 0. LeftButtonAction takes 11, which a put refuses.
    control.loadProperties({{"LevelOfDetail", "many"}, {"RoutingMethod", 99}, {"LeftButtonAction", 11}});
    const QVariantMap bag = control.saveProperties();
    EXPECT_EQ(bag["LandColor"], 0x123456);
    EXPECT_EQ(bag["ShowTripLocCity"], true);
    EXPECT_EQ(bag["LevelOfDetail"], 2);
    EXPECT_EQ(bag["RoutingMethod"], 0);
    EXPECT_EQ(bag["LeftButtonAction"], 11);

    EXPECT_FALSE(control.loadState(block.chopped(3)));
    EXPECT_TRUE(control.loadState(block));
    EXPECT_EQ(control.saveState(), block);

    control.put("CurrentTrip", 12);
    // With trip 12 current, 14 of the 48 properties are left out of the bag.
    EXPECT_EQ(control.saveProperties().size(), 48 - 14);
}

// Loading goes round the rules that puts obey, so a stored value may be out of range. The control
// must give it back unchanged until the next draw, and that draw must still end in a usable view.
TEST_F(InitializedControlTest, LoadedValuesThatNoPutTakesAreKeptAndTheMapStaysSound) {
    const struct {
        const char* name;
        QVariant loaded;
        int scaleFactorDrawn; ///< 0 for any.
    } cases[] = {
        {"ScaleUnits", 7, 3000}, // read as miles
        {"ScaleUnits", -1, 3000},
        {"ScaleFactor", 0, 0},
        {"ScaleFactor", -50, 0},
        {"ScaleFactor", 2'000'000'000, 0},
        {"MapLatitude", 95'000'000, 0},
        {"MapLatitude", -2'000'000'000, 0},
        {"MapLongitude", 2'000'000'000, 0},
        {"ShowScrollBars", false, 3000},
        {"ShowStatusBar", false, 3000},
    };
    control.resize(800, 600);
    control.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    const auto* window = control.findChild<CMapWnd*>();
    const auto drawn = [&] {
        control.Refresh();
        QApplication::processEvents();
        QApplication::processEvents(); // the bars that a draw switches lay the map out again
    };
    // The window is lower than the control exactly when the status bar is shown, so its height
    // tells whether that bar is there.
    const auto barsFollowTheirSwitches = [&] {
        return window->horizontalScrollBar()->isVisible() == control.get("ShowScrollBars").toBool() &&
               (window->height() < control.height()) == control.get("ShowStatusBar").toBool();
    };
    for (const auto& [name, loaded, scaleFactorDrawn] : cases) {
        // Puts back what earlier rows may have changed and draws, so that both bars are showing
        // before the load.
        control.put("ShowStatusBar", true);
        control.put("ShowScrollBars", true);
        control.put("ScaleUnits", 0);
        control.put("ScaleFactor", 3000);
        drawn();
        // The saved state is a CBOR map with the properties in a map of their own. Replacing one
        // entry there brings in a value that a put might refuse or alter.
        QCborMap block = QCborValue::fromCbor(control.saveState()).toMap();
        QCborMap properties = block[QLatin1String("properties")].toMap();
        properties[QString(name)] = QCborValue::fromVariant(loaded);
        block[QLatin1String("properties")] = properties;

        ASSERT_TRUE(control.loadState(block.toCborValue().toCbor())) << name;
        EXPECT_EQ(control.get(name), loaded) << name;
        EXPECT_EQ(control.saveProperties()[name], loaded) << name;
        // Loading alone does not move the bars: even with a switch loaded as false, both stay
        // until the next draw.
        EXPECT_TRUE(window->horizontalScrollBar()->isVisible() && window->height() < control.height()) << name;

        drawn();
        EXPECT_TRUE(barsFollowTheirSwitches()) << name;
        EXPECT_EQ(QSize(window->view().widthPx, window->view().heightPx), window->viewport()->size()) << name;
        // Read again after the draw, which may have replaced the loaded factor: 0 and -50 must
        // have become at least 1, while the rows that name 3000 must have kept it.
        const int factor = control.get("ScaleFactor").toInt();
        EXPECT_GE(factor, 1) << name;
        if (scaleFactorDrawn != 0) {
            EXPECT_EQ(factor, scaleFactorDrawn) << name;
        }
        EXPECT_LE(window->view().width, 8'000'001) << name;
        const int level = control.get("DisplayLevel").toInt();
        EXPECT_TRUE(level >= 0 && level <= 9) << name << " " << level;
        EXPECT_EQ(call(control, "GetBMP", {out, 120, 90})[1].value<QImage>().size(), QSize(120, 90)) << name;
    }
}

TEST_F(InitializedControlTest, DataPathGivesTheFolderInUse) {
    const QString inUse = control.DataPath();
    ASSERT_FALSE(inUse.isEmpty());
    CCartavel2 second;
    // No path was set on this control, so it takes the folder whose data is already loaded.
    EXPECT_TRUE(second.Initialize());
    EXPECT_EQ(second.DataPath(), inUse);
    EXPECT_EQ(second.saveProperties()["DataPath"], inUse);

    CCartavel2 third;
    third.SetDataPath("/nowhere");
    // Succeeds although the path leads nowhere, since data is already loaded, and the first
    // control keeps its folder.
    EXPECT_TRUE(third.Initialize());
    EXPECT_EQ(control.DataPath(), inUse);
}

TEST_F(ControlTest, AMemberWithoutADispIdIsReachedByName) {
    const QTemporaryDir folder;
    // errorOf gives 0 when nothing was raised, so the name works where the number 343 below finds
    // no member.
    EXPECT_EQ(errorOf([&] { control.get("SquareMatrixITS", {folder.path()}); }), 0U);
    QVariantList path{folder.path()};
    EXPECT_EQ(errorOf([&] { control.invoke(343, path); }), quint32(AutomationError::memberNotFound));
}

TEST(DamagedFolder, IsRefusedWhenACountDisagreesWithItsFileOrWithTheOthers) {
    // Each file, with the byte offset and new value of a count, and the number of bytes to cut from its end (or, when
    // negative, to add to it).
    const struct {
        const char* file;
        int offset;
        int count;
        int cut;
        quint32 code;
    } cases[] = {
        {"dataw1.bin", 4, 1, 0, 0x800A07D2},    {"dataw1.bin", 0, 0, 8, 0x800A07D2},
        {"dataw6.bin", 4, -1, 0, 0x800A07D2},   {"dataw6.bin", 0, 0, 4, 0x800A07D2},
        {"dataw6.bin", 4, 7, 8, 0x800A07D3},    {"dataw4.bin", 0, 0, 1, 0x800A07D2},
        {"datawex.bin", 4, 1, 0, 0x800A07D2},   {"datawex.bin", 0, 0, 1, 0x800A07D2},
        {"dataw8.bin", 4, 9, 0, 0x800A07D3},    {"dataw8.bin", 0, 0, 16, 0x800A07D3},
        {"dataw8.bin", 4, 7, 16, 0x800A07D3},   {"dataw5.bin", 4, 1, 0, 0x800A07D3},
        {"dataw5.bin", 4, 7, 48, 0x800A07D4},   {"dataw2.bin", 0, 0, -1, 0x800A07D4},
        {"dataw14.bin", 0, 0, -16, 0x800A07D4}, {"dataw10.bin", 0, 0, 1, 0x800A07D2},
    };
    for (const auto& [file, offset, count, cut, code] : cases) {
        SCOPED_TRACE(testing::Message() << file << " " << count << " " << cut);
        // Each row needs its own map, because the file is damaged in place.
        TwoStateMap map;
        const QString folder = map.folder();
        const int texas = GetStateNo(u"TX");
        const std::vector<ExitRecord> exits{{texas, "I-35", "1", 33'000'000, -97'000'000},
                                            {texas, "I-35", "2", 33'100'000, -97'000'000}};
        mapc::installFiles({{CExitsFile::fileName, encodeExitsFile(exits)}}, folder);
        QFile damagedFile(folder + file);
        ASSERT_TRUE(damagedFile.open(QIODevice::ReadWrite));
        const QByteArray bytes = damaged(damagedFile.readAll(), cut, offset, count);
        // Emptied first, since the damaged bytes can be fewer than the original ones and the old
        // tail would otherwise remain.
        damagedFile.resize(0);
        damagedFile.seek(0);
        damagedFile.write(bytes);
        // Closing flushes the bytes to disk before the control reads the folder.
        damagedFile.close();

        // Without this, the control could go on with data loaded earlier and never read the
        // damaged file.
        DataSet::resetShared();
        CCartavel2 control;
        control.SetDataPath(folder);
        EXPECT_EQ(errorOf([&] { control.Initialize(); }), code);
        // Trying again reads the same damaged folder.
        EXPECT_EQ(errorOf([&] { control.Initialize(); }), code);
    }
}

TEST(DamagedFolder, IsRefusedWithoutItsTilesOrNodesOrWithThoseOfAnotherType) {
    // The flag tells whether the file is kept. If so, its first integer, the data type, is
    // overwritten with -1; if not, the file is deleted.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"dataw4.bin", false, "dataw4.bin is missing"},
        {"dataw6.bin", false, "dataw6.bin is missing"},
        {"dataw4.bin", true, "dataw4.bin is of data type -1, where the places are of type 2"},
        {"dataw6.bin", true, "dataw6.bin is of data type -1, where the places are of type 2"},
    };
    for (const auto& [file, kept, reason] : cases) {
        TwoStateMap map;
        const QString folder = map.folder();
        if (kept)
            mapc::installFiles({{file, withInt(readDataFile(folder, file).value(), 0, -1)}}, folder);
        else
            ASSERT_TRUE(QFile::remove(folder + file));

        DataSet::resetShared();
        CCartavel2 control;
        control.SetDataPath(folder);
        try {
            control.Initialize();
            // Reached only when Initialize returns without raising anything.
            ADD_FAILURE() << reason << ", and the folder is taken";
        } catch (const AutomationError& error) {
            EXPECT_EQ(std::tuple(error.code(), error.text(), error.reason()),
                      std::tuple(0x800A07D2, "Failed to Initialize Cartavel", reason));
        }
    }
}

TEST(DamagedFolder, LoadsWithAnEmptyExitFileOrOneOfAnotherKind) {
    const int texas = GetStateNo(u"TX");
    const QByteArray someExits =
        encodeExitsFile(std::vector<ExitRecord>{{texas, "I-35", "1", 33'000'000, -97'000'000}});
    // The first file holds no exits; the second holds one, but its leading four bytes are replaced
    // by the integer 1. Neither may stop the control from initialising.
    for (const QByteArray& exitFile :
         {encodeExitsFile({}), QByteArray(someExits).replace(0, 4, ByteWriter().i32(1).data())}) {
        TwoStateMap map;
        mapc::installFiles({{CExitsFile::fileName, exitFile}}, map.folder());
        DataSet::resetShared();
        CCartavel2 control;
        control.SetDataPath(map.folder());
        EXPECT_EQ(errorOf([&] { control.Initialize(); }), 0U) << exitFile.size();
    }
}

TEST_F(ControlTest, PropertyPageAppliesThePickedFolderAndTheSwitches) {
    const QTemporaryDir folder;
    control.propertiesAction()->trigger();
    auto* page = static_cast<CCartavel2PropPage*>(control.findChild<QDialog*>());
    page->findChild<QLineEdit*>("DataPath")->setText(folder.path());
    // Queued before the click, because it has to run while the click has the file dialog open;
    // only then can findChild see that dialog.
    QTimer::singleShot(0, [&] { static_cast<QDialog*>(page->findChild<QFileDialog*>())->accept(); });
    page->findChild<QToolButton*>("browseDataPath")->click();
    page->findChild<QCheckBox*>("ShowStatusBar")->click();
    // Neither the picked folder nor the switch reaches the control until the page is accepted.
    EXPECT_EQ(control.DataPath(), "");

    page->accept();
    EXPECT_EQ(control.DataPath(), folder.path() + '/');
    // The page was given only a data path, yet the street path follows it, and both end in a
    // slash.
    EXPECT_EQ(control.get("StreetPath"), folder.path() + '/');
    EXPECT_EQ(control.get("ShowStatusBar"), false);
}

} // namespace
} // namespace cartavel
