/*
 * Uses the library as an embedding program would: makes the control, works its members by name,
 * and lists the symbols that the built library exports. The first test also reads its own source
 * text and holds it against docs/embedding.md, so the wording and layout of the example are part
 * of what is tested. The tests that open a map set the data path before they call Initialize.
 */
#include "tests/support/locations.h"

#include "cartavel/control/cartavel.h"
#include "cartavel/control/module.h"
#include "cartavel/mapwnd/map_window.h"
#include "cartavel/mapwnd/view/view_transform.h"

#include <QProcess>
#include <QRegularExpression>

namespace cartavel {
namespace {

QString fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// What lies between the two marks, the way docs/embedding.md shows it.
QString exampleIn(const QString& text, const QString& from, const QString& to) {
    const qsizetype start = text.indexOf(from);
    const qsizetype end = text.indexOf(to, start + 1);
    return start < 0 || end < 0 ? QString() : text.mid(start, end - start);
}

// The example's lines are cut out of this very source and compared with the document, so a change
// among them, even of a comment, needs the same change in docs/embedding.md.
TEST(Library, RunsTheDocumentedExampleAsAContainerWould) {
    QWidget window;
    QWidget* parent = &window;
    const QString folder = locations::built("map");
    // The example, as in docs/embedding.md:
    auto* map = new cartavel::CCartavel2(parent);
    map->SetDataPath(folder);
    map->Initialize();                      // throws AutomationError; may be tried again
    map->put("RoutingMethod", "practical"); // every member is reached by name, in any case
    map->get("SetTripLocZipCode", {1, "66101"});
    map->get("SetTripLocZipCode", {2, "80202"});

    int nonToll = 0, toll = 0, total = 0;
    if (map->GenerateTrip())
        map->GetTotalFuelTaxMilesByStateNo(map->get("GetStateNo", {"KS"}).toInt(), nonToll, toll, total);
    // End of the example.

    EXPECT_GT(total, 3000);
    EXPECT_EQ(total, nonToll + toll);
    EXPECT_THROW(map->put("TripMiles", 1), AutomationError);
    EXPECT_NE(createObject("Cartavel2.Terminal"), nullptr);

    const QString source = fileText(locations::source("tests/cartavel/library/library_test.cpp"));
    const QString shown = exampleIn(fileText(locations::source("docs/embedding.md")), "auto* map", "```");
    ASSERT_FALSE(shown.isEmpty());
    // Finds the example itself because it stands above these two string literals, and the search
    // takes the first occurrence of each mark.
    QString run = exampleIn(source, "auto* map", "// End of the example.");
    // Takes off one level of indentation, the test body's, and leaves deeper lines their other
    // four spaces.
    run.replace(QRegularExpression("\n    "), "\n");
    EXPECT_EQ(run.trimmed(), shown.trimmed()) << "docs/embedding.md no longer shows the example that this test runs";
}

/// The map window that the control holds hands out its settings and its view, and a container may work them.
TEST(Library, LendsTheMapWindowsSettingsAndView) {
    CCartavel2 map;
    map.SetDataPath(locations::built("map"));
    ASSERT_TRUE(map.Initialize());
    CMapWnd* window = map.findChild<CMapWnd*>();
    ASSERT_NE(window, nullptr);

    // A value past clickDragObject is refused with false. The next one is accepted and reads back
    // through the control's property, so both work on the same settings.
    EXPECT_FALSE(window->settings().setLeftButtonAction(clickDragObject + 1));
    EXPECT_TRUE(window->settings().setLeftButtonAction(clickDragObject));
    EXPECT_EQ(map.get("LeftButtonAction"), clickDragObject);

    const QPoint middle(window->view().widthPx / 2, window->view().heightPx / 2);
    const std::optional<LatLon> centre = window->transform().ClientToGeo(middle);
    ASSERT_TRUE(centre);
    // The control gives degrees in millionths, so 32500000 reads as 32.5.
    EXPECT_NEAR(centre->latitude, map.get("MapLatitude").toInt() / 1e6, 0.05);
    EXPECT_NEAR(centre->longitude, map.get("MapLongitude").toInt() / 1e6, 0.05);
}

/// The library's table of dynamic symbols holds what a container uses and none of the inside.
TEST(Library, ExportsOnlyWhatAContainerUses) {
    QProcess nm;
    nm.start("nm", {"-DC", "--defined-only", CARTAVEL_LIBRARY});
    ASSERT_TRUE(nm.waitForFinished(60'000));
    ASSERT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();
    const QStringList symbols = QString::fromUtf8(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Without this an empty listing would leave nothing to object to, and the test would pass.
    ASSERT_GT(symbols.size(), 50);

    // The pattern may match anywhere in a demangled line, so a class's vtable counts as well as
    // its methods. The closing word boundary keeps out a longer name that merely begins like a
    // listed one.
    const QRegularExpression surface(
        R"(cartavel::(CCartavel2|CMapWnd|CCartavel2PropPage|CFolderDialog|AutomationObject|TripObject|CItinerary)"
        R"(|CItineraryOptions|CItineraryStop|CRoadDataObj|CTerminal|StatusPane|DisplaySettings|CViewTransform)"
        R"(|AutomationError|readValue|objectValue)"
        R"(|automationClasses|createObject|memberReference)\b)");
    QStringList inside;
    for (const QString& line : symbols) {
        if (!surface.match(line).hasMatch())
            inside << line;
    }
    EXPECT_TRUE(inside.isEmpty()) << inside.size() << " symbols of the inside are exported, such as "
                                  << inside.mid(0, 5).join("\n").toStdString();
}

} // namespace
} // namespace cartavel
