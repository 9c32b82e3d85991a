/*
 * Writes worksheets and checks them at two levels: the Excel 2 file by its bytes, and finished
 * sheets as an office suite reads them. excel2Records cuts a file into records and excel2Cells
 * turns the cell records into short texts, so that a whole sheet can be compared at once. The two
 * Excel 2 tests share their rows and fields and expect matching cells. The last test limits the
 * room on the disk to see that a failed save leaves the older file alone.
 */
#include "ordavo/core/error.h"
#include "ordavo/print/files.h"
#include "ordavo/print/sheets/sheet.h"
#include "ordavo/print/sheets/workbook.h"
#include "ordavo/store/dbf/format.h"
#include "tests/ordavo/print/fixtures.h"
#include "tests/support/full_disk.h"

#include <QStandardPaths>
#include <QtEndian>

#include <bit>

namespace ordavo::print {
namespace {

/// The records of an Excel 2.0 worksheet, each as its kind and its bytes.
std::vector<std::pair<int, QByteArray>> excel2Records(const QByteArray& file) {
    // A record starts with four bytes, its kind and its length as little-endian 16-bit numbers,
    // and its content follows. The loop needs all four before it reads them.
    std::vector<std::pair<int, QByteArray>> records;
    for (qsizetype at = 0; at + 4 <= file.size();) {
        const int length = qFromLittleEndian<quint16>(file.constData() + at + 2);
        records.emplace_back(qFromLittleEndian<quint16>(file.constData() + at), file.mid(at + 4, length));
        at += 4 + length;
        // mid shortens a read past the end without complaint, so a length that is too large is
        // caught here.
        EXPECT_LE(at, file.size()) << "The last record is cut short.";
    }
    return records;
}

/// Its cells, such as "B2 1.05", its label cells' texts in quotes, in the order of the records.
QStringList excel2Cells(const QByteArray& file) {
    // A cell record has the row and the column in its first four bytes, then three bytes of
    // attributes. Its value starts at byte 7: the eight bytes of a double, or a length byte and
    // the text.
    constexpr int label = 0x0004, number = 0x0003, attributes = 3, place = 4;
    QStringList cells;
    for (const auto& [kind, bytes] : excel2Records(file)) {
        if (kind != label && kind != number)
            continue;
        const auto word = [&](int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
        // Rows and columns count from 0 in the file, so row 1 and column 1 read as B2. The single
        // letter serves for columns A to Z.
        QString cell = QChar(u'A' + word(2)) + QString::number(word(0) + 1) + ' ';
        // The length is read as unsigned because 255 would be -1 in a signed char, and mid would
        // then take all the rest. Numbers get 17 digits, enough to tell two different doubles
        // apart.
        if (kind == label)
            cell += '"' +
                    dbf::decodeText(bytes.mid(place + attributes + 1, quint8(bytes[place + attributes])),
                                    dbf::Dialect::Plain) +
                    '"';
        else
            cell += QString::number(std::bit_cast<double>(qFromLittleEndian<quint64>(bytes.constData() + 7)), 'g', 17);
        cells << cell;
    }
    return cells;
}

// The rows hold the edge cases: a text that looks like a formula, characters inside and outside
// the sheet's character set, missing days, a negative number and a text of more than 255
// characters.
const Records excel2Rows = {trip("=1+1", 1'234'567.5_d, {2024, 3, 31}), trip("Zoë’s €1 ✓", 1.05_d),
                            trip("", -2, {}, QString(300, u'x'))};
const std::vector<std::string> excel2Fields = {"unit", "miles", "day", "long", "remark"};

TEST(Sheet, EachShapeReadsBackInAnotherProgram) {
    const QTemporaryDir folder;
    const QStringList paths = {folder.filePath("a.XLS"), folder.filePath("b.XLS"), folder.filePath("c.XLS")};
    // Both units have to stay text: =1+1 must not come back as 2, nor 007 as 7.
    const Records rows = {trip("=1+1", 1'234'567.5_d, {2024, 3, 31}), trip("007", 1.05_d)};
    const SheetColumns columns = {{"Unit", "unit"}, {"Miles", "miles", "999,999"}, {"Day", "day"}, {"Long", "long"}};

    // The listing has its title and a blank row above the headings, and the column's picture
    // rounds 1234567.5 to 1,234,568.
    writeListing(paths[0], "Trips", columns, rows);
    // The summary's five lines go into the fourth column of rows 2 to 6, the blank one keeping its
    // row, and the table's headings into row 7. The digits format turns the day into 20240331.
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

TEST(Sheet, TheFieldListAlsoMakesAnExcel2Worksheet) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("fleet.xls");
    writeFields(path, excel2Fields, excel2Rows, SheetFile::Excel2);
    const QByteArray file = readFile(path);

    const auto records = excel2Records(file);
    ASSERT_GE(records.size(), 3);
    EXPECT_EQ(records.front(), std::make_pair(0x0009, QByteArray("\x02\x00\x10\x00", 4))) << "BOF of a worksheet";
    EXPECT_EQ(records.back(), std::make_pair(0x000A, QByteArray())) << "EOF";
    const auto dimensions = std::ranges::find(records, 0x0000, &std::pair<int, QByteArray>::first);
    ASSERT_NE(dimensions, records.end());
    // The upper bounds are one past the last: 4 for the row of names and three records, 5 for five
    // fields.
    EXPECT_EQ(dimensions->second, QByteArray("\x00\x00\x04\x00\x00\x00\x05\x00", 8)) << "rows 0 to 3, columns 0 to 4";
    // A missing value gets no cell, so C3 and E2 are absent. The day is stored as the serial
    // number 45382, the check mark becomes a question mark, and the 300 letters are cut to 255.
    EXPECT_EQ(excel2Cells(file),
              QStringList({"A1 \"unit\"", "B1 \"miles\"", "C1 \"day\"", "D1 \"long\"", "E1 \"remark\"", "A2 \"=1+1\"",
                           "B2 1234567.5", "C2 45382", "D2 \"Yes\"", "A3 \"Zo\u00eb\u2019s \u20ac1 ?\"", "B3 1.05",
                           "D3 \"No\"", "B4 -2", "D4 \"No\"", "E4 \"" + QString(255, u'x') + '"'}));
    EXPECT_THROW(writeFields(folder.filePath("missing/sheet.xls"), {"unit"}, excel2Rows, SheetFile::Excel2), Error);
    // With the row of names these are 16,385 rows, one more than the format holds.
    EXPECT_THROW(writeFields(path, {"unit"}, Records(16'384, excel2Rows[0]), SheetFile::Excel2), Error);
}

TEST(Sheet, AnExcel2WorksheetReadsBackInAnotherProgram) {
    if (QStandardPaths::findExecutable("soffice").isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed, so no other program reads the worksheet.";
    const QTemporaryDir folder;
    const QString path = folder.filePath("fleet.xls");
    writeFields(path, excel2Fields, excel2Rows, SheetFile::Excel2);
    const QStringList read = converted({path}, "csv:Text - txt - csv (StarCalc):59,,76", folder);
    // These are the cells of the test above, but 45382 now shows as a date, so the cell must carry
    // a date format too.
    EXPECT_EQ(
        QString::fromUtf8(readFile(read[0])),
        "unit;miles;day;long;remark\n=1+1;1234567.5;03/31/2024;Yes;\nZo\u00eb\u2019s \u20ac1 ?;1.05;;No;\n;-2;;No;" +
            QString(255, u'x') + '\n');
}

TEST(Sheet, AWorkbookIsSavedWholeOrNotAtAll) {
    // The workbook's library keeps each part in a file of its own before it packs them, and would pack one cut short
    // by a full disk: room for the packed workbook, not for its largest part, must fail too.
    Workbook book;
    for (int row = 0; row < 3000; ++row) {
        book.setText(row, 0, "same text");
        book.setText(row, 1, QString::number(row));
    }
    const QTemporaryDir folder;
    const QString path = folder.filePath("trucks_export.xls");
    writeFile(path, "older");
    // Either limit must fail with the file's path in the message and leave the older content,
    // whichever step runs out of room.
    for (const rlim_t room : {5'000, 100'000}) {
        SCOPED_TRACE(room);
        const auto failure = full_disk::failureOf(room, [&] { book.save(path); });
        ASSERT_TRUE(failure);
        EXPECT_THAT(*failure, testing::HasSubstr(path.toStdString() + " cannot be"));
        EXPECT_EQ(readFile(path), "older");
    }
    // The same book saves once there is room, so the two failures have not spoilt it. PK begins a
    // zip file, which the workbook is for all its .xls name.
    EXPECT_FALSE(full_disk::failureOf(1 << 20, [&] { book.save(path); }));
    EXPECT_TRUE(readFile(path).startsWith("PK"));
}

} // namespace
} // namespace ordavo::print
