/*
 * Judges whether a database file may be used, then brings it up to the tables in schema::tables().
 * Checking reads and throws, while extending writes, so an existing file must pass verifyFile()
 * before extendFile() changes it. The two agree through a pair of numbers in the file's header,
 * application_id and user_version, which extendFile() writes last and verifyFile() compares at a
 * later opening.
 */
#include "ordavo/store/sqlite/file_format.h"

#include "ordavo/core/record.h"
#include "ordavo/store/sqlite/connection.h"
#include "ordavo/store/sqlite/statements.h"
#include "ordavo/store/store_error.h"

#include <QFileInfo>

namespace ordavo {
namespace {

constexpr int applicationId = 0x4F524456; // "ORDV"

/// Reading every page of a larger file would hold up each start; the data clean-up does it instead.
constexpr qint64 largestFileReadAtStart = 64 << 20;

// A table that does not exist gives no rows here rather than an error, so an empty list tells
// extendFile() that the table is missing.
QStringList columnsOf(Connection& connection, const Table& table) {
    QStringList columns;
    connection.read("SELECT name FROM pragma_table_info(?)", {QString::fromStdString(table.name())},
                    [&](const QSqlQuery& row) { columns << row.value(0).toString(); });
    return columns;
}

void createTable(Connection& connection, const Table& table) {
    // An explicit row id keeps the stored order through VACUUM, and is never used twice.
    QString columns = "row_id INTEGER PRIMARY KEY AUTOINCREMENT";
    for (const Field& field : table.fields())
        columns += ", " + sql::columnDefinition(field);
    connection.write(QString("CREATE TABLE %1 (%2)").arg(sql::name(table.name()), columns));
}

// Fields a and b of table t give the index t__a__b. IF NOT EXISTS compares the name alone, so an
// index over other fields must have another name to be made.
void createIndex(Connection& connection, const Table& table, const std::string& fields) {
    std::string name = table.name();
    QStringList columns;
    for (const SortKey& key : parseOrder(fields)) {
        name += "__" + key.field;
        columns << sql::name(table.field(key.field).name);
    }
    connection.write(QString("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                         .arg(sql::name(name), sql::name(table.name()), columns.join(", ")));
}

} // namespace

void verifyFile(Connection& connection, const QString& path) {
    // Kept outside the try block, so that a newer version is reported in its own words and not as
    // damage.
    int version = 0;
    try {
        if (QFileInfo(path).size() == 0) // As a failed disk can leave it; a new file has its name only when complete.
            throw Error("It is empty.");
        const bool isEmpty = connection.scalar("SELECT count(*) FROM sqlite_master").toInt() == 0;
        if (!isEmpty && connection.scalar("PRAGMA application_id").toInt() != applicationId)
            throw Error("It was not written by Ordavo.");
        if (QFileInfo(path).size() <= largestFileReadAtStart)
            verifyPages(connection);
        version = connection.scalar("PRAGMA user_version").toInt();
    } catch (const Error& error) {
        throw Error(QString("The audit database %1 is damaged and has been left as it is. %2\n\n"
                            "Move it aside, start Ordavo again and restore your latest backup.")
                        .arg(path, error.message()));
    }
    if (version > schema::version)
        throw Error(QString("The audit database %1 was written by a newer version of Ordavo, and has been left as it "
                            "is. Use that version to open it.")
                        .arg(path));
}

void verifyPages(Connection& connection) {
    // quick_check(1) stops at the first fault, and answers with the single row "ok" when it finds
    // none.
    if (const QString verdict = connection.scalar("PRAGMA quick_check(1)").toString(); verdict != "ok")
        throw Error(QString("The database's check reports: %1.").arg(verdict.simplified()));
}

std::vector<TablePtr> extendFile(Connection& connection) {
    std::vector<TablePtr> created;
    for (const schema::StoredTable& stored : schema::tables()) {
        const Table& table = *stored.table;
        const QStringList columns = columnsOf(connection, table);
        // The list is not read again after the table is made: still empty, it keeps the loop below
        // from adding the new table's columns a second time.
        if (columns.isEmpty()) {
            createTable(connection, table);
            created.push_back(stored.table);
        }
        for (const Field& field : table.fields()) {
            // Rows already stored take the definition's default, '' or 0, without which SQLite
            // refuses to add a NOT NULL column.
            if (!columns.isEmpty() && !columns.contains(QString::fromStdString(field.name)))
                connection.write("ALTER TABLE " + sql::name(table.name()) + " ADD " + sql::columnDefinition(field));
        }
        // Indexes come after the columns, since one may cover a field added just above.
        for (const std::string& fields : stored.indexes)
            createIndex(connection, table, fields);
    }
    if (connection.scalar("PRAGMA user_version").toInt() != schema::version) {
        connection.write(QString("PRAGMA application_id = %1").arg(applicationId));
        connection.write(QString("PRAGMA user_version = %1").arg(schema::version));
    }
    return created;
}

} // namespace ordavo
