#include "ordavo/core/error.h"
#include "ordavo/print/files.h"
#include "ordavo/print/sheets/sheet.h"
#include "tests/ordavo/print/fixtures.h"

namespace ordavo::print {
namespace {

TEST(Sheet, EachShapeReadsBackInAnotherProgram) {
    const QTemporaryDir folder;
    const QStringList paths = {folder.filePath("a.XLS"), folder.filePath("b.XLS"), folder.filePath("c.XLS")};
    const Records rows = {trip("=1+1", 1'234'567.5_d, {2024, 3, 31}), trip("007", 1.05_d)};
    const SheetColumns columns = {{"Unit", "unit"}, {"Miles", "miles", "999,999"}, {"Day", "day"}, {"Long", "long"}};

    writeListing(paths[0], "Trips", columns, rows);
    writeSummary(paths[1], {"a", "", "c", "d", "e"}, {{"Day", "day", "digits"}, {"Factor", "miles", "999.999999"}},
                 rows);
    writeFields(paths[2], {"unit", "day"}, rows);

    const QStringList read = converted(paths, "csv:Text - txt - csv (StarCalc):59,,76", folder);
    EXPECT_EQ(readFile(read[0]),
              "Trips;;;\n;;;\nUnit;Miles;Day;Long\n;;;\n=1+1;1,234,568;03/31/2024;Yes\n007;1;  /  /    ;No\n");
    EXPECT_EQ(readFile(read[1]),
              ";;;\n;;;a\n;;;\n;;;c\n;;;d\n;;;e\nDay;Factor;;\n;;;\n;;;\n20240331;1234567.500000;;\n;1.050000;;\n");
    EXPECT_EQ(readFile(read[2]), "unit;day\n=1+1;03/31/2024\n007;\n");
    EXPECT_THROW(writeFields(folder.filePath("missing/sheet.XLS"), {"unit"}, rows), Error);
}

} // namespace
} // namespace ordavo::print
