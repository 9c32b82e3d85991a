// A container's own tests of the library. They include the headers of its installation, and nothing else of Cartavel.
#include <cartavel/control/cartavel.h>
#include <cartavel/control/module.h>

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

QString fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// What lies between the two marks, the way docs/embedding.md shows it.
QString exampleIn(const QString& text, const QString& from, const QString& to) {
    const qsizetype start = text.indexOf(from);
    const qsizetype end = text.indexOf(to, start + 1);
    return start < 0 || end < 0 ? QString() : text.mid(start, end - start).trimmed();
}

TEST(Library, RunsTheDocumentedExampleAsAContainerWould) {
    QWidget window;
    QWidget* parent = &window;
    const QString folder = MAP_FOLDER;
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
    EXPECT_THROW(map->put("TripMiles", 1), cartavel::AutomationError);
    EXPECT_NE(cartavel::createObject("Cartavel2.Terminal"), nullptr);

    const QString checkout = CHECKOUT;
    const QString page = fileText(checkout + "/docs/embedding.md");
    const QString source = fileText(checkout + "/tests/cartavel/library/container/library_test.cpp");
    QString run = exampleIn(source, "auto* map", "// End of the example.");
    run.replace(QRegularExpression("\n    "), "\n");
    const QString shown = exampleIn(page, "auto* map", "```");
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(run.toStdString(), shown.toStdString()) << "docs/embedding.md no longer shows the example that this runs";

    const QString built = exampleIn(fileText(checkout + "/tests/cartavel/library/container/CMakeLists.txt"),
                                    "find_package(Cartavel", "# End of the example.");
    const QString shownBuilt = exampleIn(page, "find_package(Cartavel", "```");
    ASSERT_FALSE(shownBuilt.isEmpty());
    EXPECT_EQ(built.toStdString(), shownBuilt.toStdString())
        << "docs/embedding.md no longer shows how this container finds the library";
}

/// The names that the installed headers give: each class that one defines, and each function that one marks exported.
/// A class that a header only names, such as the member table, is not among them.
QSet<QString> installedNames() {
    const QRegularExpression defined(R"(\b(?:class|struct)\s+(?:CARTAVEL_EXPORT\s+)?(\w+)\s*(?:final\s*)?[:{])");
    const QRegularExpression exported(R"(^CARTAVEL_EXPORT\b[^;{(]*\b(\w+)\s*\()", QRegularExpression::MultilineOption);
    QSet<QString> names;
    for (QDirIterator header(CARTAVEL_HEADERS, {"*.h"}, QDir::Files, QDirIterator::Subdirectories); header.hasNext();) {
        const QString text = fileText(header.next());
        for (const QRegularExpression* pattern : {&defined, &exported}) {
            for (const QRegularExpressionMatch& match : pattern->globalMatch(text))
                names << match.captured(1);
        }
    }
    return names;
}

/// The class or function in the library's namespace that an exported name belongs to: `CCartavel2` for
/// "vtable for cartavel::CCartavel2" and "cartavel::CCartavel2::Refresh()"; empty for any other name.
QString ownerOf(QString name) {
    static const QRegularExpression special(
        "^(typeinfo name for |typeinfo for |vtable for |VTT for |(non-)?virtual thunk to |guard variable for )+");
    static const QRegularExpression owner(R"(^cartavel::(\w+))");
    return owner.match(name.remove(special)).captured(1);
}

/// The library exports what its installed headers declare: nothing of the inside, of the standard library or of Qt.
TEST(Library, ExportsOnlyWhatItsInstalledHeadersDeclare) {
    const QSet<QString> declared = installedNames();
    ASSERT_TRUE(declared.contains("CCartavel2") && declared.contains("AutomationError") &&
                declared.contains("createObject") && declared.contains("readValue"));

    QProcess nm;
    nm.start("nm", {"-DC", "--defined-only", CARTAVEL_LIBRARY});
    ASSERT_TRUE(nm.waitForFinished(60'000));
    ASSERT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 50);

    const QRegularExpression symbol(R"(^\S+ \S (.+)$)");
    QStringList foreign;
    for (const QString& line : lines) {
        const QString name = symbol.match(line).captured(1);
        if (!declared.contains(ownerOf(name)))
            foreign << name;
    }
    EXPECT_TRUE(foreign.isEmpty()) << foreign.size() << " of " << lines.size()
                                   << " exported names are of no installed header, such as\n"
                                   << foreign.mid(0, 12).join('\n').toStdString();
}

} // namespace
