/*
 * Checks the table definitions against themselves and against the seed files in the source tree.
 * The first test looks at names alone; the second parses each seed cell by the kind of its field,
 * so a seed file must bear the name of its table and head its columns with that table's field
 * names.
 */
#include "ordavo/store/schema.h"

#include "tests/support/locations.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace ordavo {
namespace {

TEST(Schema, FieldsAreDistinctAndIndexesNameThem) {
    for (const schema::StoredTable& stored : schema::tables()) {
        const Table& table = *stored.table;
        SCOPED_TRACE(table.name());
        // A name that occurs twice is looked up at one position while index moves on, so one of
        // the two comparisons fails.
        for (int index = 0; const Field& field : table.fields())
            EXPECT_EQ(table.indexOf(field.name), index++) << field.name;
        for (const std::string& index : stored.indexes)
            for (const QString& name : QString::fromStdString(index).split(", "))
                EXPECT_TRUE(table.has(name.toStdString())) << index;
    }
}

TEST(Schema, EverySeedValueFitsItsField) {
    const QFileInfoList seeds = QDir(locations::source("ordavo/data/seed")).entryInfoList({"*.tsv"});
    ASSERT_FALSE(seeds.isEmpty());
    for (const QFileInfo& seed : seeds) {
        const Table& table = *schema::table(seed.baseName().toStdString());
        QFile file(seed.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        // Comment lines must go before the first line is taken as the headings.
        lines.removeIf([](const QString& line) { return line.startsWith('#'); });
        const QStringList names = lines.takeFirst().split('\t');
        for (const QString& line : lines) {
            SCOPED_TRACE(table.name() + ": " + line.toStdString());
            const QStringList cells = line.split('\t');
            ASSERT_EQ(cells.size(), names.size());
            for (int column = 0; column < cells.size(); ++column) {
                const Field& field = table.field(names[column].toStdString());
                const auto value = Value::parse(cells[column], field.kind);
                ASSERT_TRUE(value);
                // A value that fit() has to change, such as a text too long for its field, would
                // not be stored as the seed file gives it.
                EXPECT_EQ(field.fit(*value), *value);
            }
        }
    }
}

} // namespace
} // namespace ordavo
