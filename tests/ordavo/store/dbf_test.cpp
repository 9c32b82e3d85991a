/*
 * Checks that DBF tables come back from disk as they were written, that hand-built column types
 * are read, and that damaged files give either rows or an Error. The fixture writes one table with
 * the Writer before each test, and the tests read it back through the Reader. Two of them first
 * overwrite files in the same temporary folder.
 */
#include "ordavo/core/error.h"
#include "ordavo/store/dbf/reader.h"
#include "ordavo/store/dbf/writer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ordavo::dbf {
namespace {

class DbfTest : public testing::Test {
protected:
    DbfTest() {
        Writer writer(path, shape);
        for (const Record& row : rows)
            writer.add(row);
        writer.finish();
    }

    QByteArray bytesOf(const QString& name) const {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Opening for writing empties the file first, so shorter bytes leave no tail of the old
    // content.
    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // path is built from folder and rows from shape, so this order of declaration must stay.
    QTemporaryDir folder;
    const QString path = folder.filePath("t.dbf");
    // The two vehicle names agree in their first ten characters, the longest a DBF column name can
    // be, so the second column needs another name in the file: it is read back as totalvehi2.
    const TablePtr shape = makeTable("t", {field::text("name", 100), field::text("wide", 100), field::memo("notes"),
                                           field::number("totalvehicles", 4), field::number("totalvehiclesinfleet"),
                                           field::date("day"), field::dateTime("timestamp"), field::logical("flag")});
    const Records rows = {Record(shape, {{"name", " Łódź € &#38; 🚚"},
                                         {"wide", QString(100, u'語')},
                                         {"notes", QString("two\r\nlines ") + QChar(0)},
                                         {"totalvehicles", -123456789012.3456_d},
                                         {"totalvehiclesinfleet", 7},
                                         {"day", QDate(2024, 2, 29)},
                                         {"timestamp", QDateTime(QDate(2024, 11, 3), QTime(6, 30, 1, 250), Qt::UTC)},
                                         {"flag", true}}),
                          Record(shape)};
};

TEST_F(DbfTest, EveryValueSurvives) {
    const Records read = Reader(path, Dialect::Lossless).rows();
    ASSERT_EQ(read.size(), rows.size());
    EXPECT_EQ(read[0].integer("totalvehi2"), 7);
    // Fields are compared by position, as the names in the file may be the shortened ones.
    for (size_t row = 0; row < rows.size(); ++row)
        for (int index = 0; index < int(shape->fields().size()); ++index)
            EXPECT_EQ(read[row].at(index), rows[row].at(index));
}

TEST_F(DbfTest, ReadsBinaryNumbersAndSkipsDeletedRowsAndUnknownFields) {
    const auto column = [](const QByteArray& name, char type, char width) {
        return (name.leftJustified(11, '\0') + type + QByteArray(4, '\0') + width).leftJustified(32, '\0');
    };
    const QByteArray cells = QByteArray::fromHex("feffffff 3930000000000000 000000000000f83f 00") + "1.5E+2 \x80\xE9";
    // The lengths in this header must follow the columns: 32 + 6 × 32 + 1 = 225 bytes before the
    // rows, and 1 + 4 + 8 + 8 + 1 + 7 + 2 = 31 bytes in a row.
    write("t.dbf", QByteArray::fromHex("31180101 02000000 e100 1f00").leftJustified(32, '\0') + column("I", 'I', 4) +
                       column("Y", 'Y', 8) + column("B", 'B', 8) + column("_NullFlags", '0', 1) + column("F", 'F', 7) +
                       column("C", 'C', 2) + "\r*" + cells + ' ' + cells);

    const Records read = Reader(path).rows();
    // The same cells were written twice, first behind the deletion mark '*' and then behind a
    // blank, so one row is left.
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].number("i"), -2);
    EXPECT_EQ(read[0].number("y"), 1.2345_d);
    EXPECT_EQ(read[0].number("b"), 1.5_d);
    EXPECT_EQ(read[0].number("f"), 150);
    EXPECT_EQ(read[0].text("c"), "€é");
}

TEST_F(DbfTest, DamageIsRefusedOrHarmless) {
    for (const QString name : {"t.dbf", "t.fpt"}) {
        const QByteArray whole = bytesOf(name);
        // In the table, 40 ends inside the first column descriptor, 8 bytes past the 32-byte
        // header. The last size needs a file of at least 70 bytes.
        for (const qsizetype size : {qsizetype(0), qsizetype(40), whole.size() - 70}) {
            write(name, whole.first(size));
            EXPECT_THROW(Reader(path).rows(), Error) << size;
        }
        for (qsizetype at = 0; at < whole.size(); ++at) {
            write(name, QByteArray(whole).replace(at, 1, "\xFF"));
            try {
                Reader(path).rows();
            } catch (const Error&) { // Any other exception fails the test.
            }
        }
        // Made whole again, so that the next file is damaged beside a sound one.
        write(name, whole);
    }
}

} // namespace
} // namespace ordavo::dbf
