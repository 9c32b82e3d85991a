/*
 * Times SQLite's own insertion of one audit's rows, as a base that slower ways of storing them can
 * be divided by. Rows are read through one connection, held in memory a batch at a time and
 * inserted through a second one. The clock runs for BEGIN, the inserts and COMMIT, and stands
 * still while rows are read. Both statements of a table are built from the same column list, so a
 * value's place in the SELECT is its place in the INSERT. A failed open, prepare or step throws an
 * Error with SQLite's message.
 */
#include "benchmarks/exchange/bare_insert.h"

#include "benchmarks/measure.h"
#include "ordavo/core/error.h"
#include "ordavo/exchange/backup/copy_tables.h"
#include "ordavo/store/schema.h"

#include <QFile>
#include <QStringList>

#include <sqlite3.h>

#include <variant>

using namespace ordavo;

namespace {

/// A database file opened by SQLite itself, with none of the store's layers or Qt's.
class Database {
public:
    explicit Database(const QString& file) {
        // Without the CREATE flag SQLite opens an existing file but makes no new one, so the file
        // has to be there first.
        if (sqlite3_open_v2(QFile::encodeName(file).constData(), &database_, SQLITE_OPEN_READWRITE, nullptr))
            fail();
    }
    ~Database() { sqlite3_close_v2(database_); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The caller owns the statement and has to finalize it.
    sqlite3_stmt* prepare(const QString& sql) const {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database_, sql.toUtf8().constData(), -1, &statement, nullptr))
            fail();
        return statement;
    }
    /// Whether the statement gave a row.
    bool step(sqlite3_stmt* statement) const {
        const int result = sqlite3_step(statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            fail();
        return result == SQLITE_ROW;
    }
    // One step completes a statement that gives no rows, such as BEGIN or COMMIT.
    void run(const QString& sql) const {
        sqlite3_stmt* statement = prepare(sql);
        step(statement);
        sqlite3_finalize(statement);
    }

private:
    // SQLite keeps the message on the connection, so it has to be read before another call there
    // replaces it.
    [[noreturn]] void fail() const { throw Error(QString::fromUtf8(sqlite3_errmsg(database_))); }

    sqlite3* database_ = nullptr;
};

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;
using Cell = std::variant<sqlite3_int64, QByteArray>;

} // namespace

double bareInsertSeconds(const QString& from, const QString& to, const QString& audit) {
    constexpr std::size_t rowsInABatch = 10'000;
    Store{to}; // Its tables, indexes and seed rows, then closed.
    const Database source(from);
    const Database target(to);
    // A negative size counts KiB instead of pages: 96 MiB.
    target.run("PRAGMA cache_size = -98304"); // as the store sets it
    double milliseconds = bench::milliseconds([&] { target.run("BEGIN"); });
    const QByteArray key = audit.toUtf8();
    for (const std::string_view table : exchange::backedUpTables) {
        // The result is dereferenced unchecked, so each backed-up table has to be in the schema.
        const schema::StoredTable& stored = *schema::find(table);
        QStringList columns;
        for (const Field& field : stored.table->fields())
            columns << '"' + QString::fromStdString(field.name) + '"';
        const QString name = '"' + QString::fromUtf8(table.data(), qsizetype(table.size())) + '"';
        const Statement rows(
            source.prepare(
                QString("SELECT %1 FROM %2 WHERE \"%3\" = ?").arg(columns.join(", "), name, stored.auditField.c_str())),
            sqlite3_finalize);
        // SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the key has to outlive
        // the statement.
        sqlite3_bind_text(rows.get(), 1, key.constData(), int(key.size()), SQLITE_STATIC);
        const Statement insert(
            target.prepare(QString("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(name, columns.join(", "), QStringList(columns.size(), "?").join(", "))),
            sqlite3_finalize);
        std::vector<std::vector<Cell>> batch;
        // isRow says that the statement stands on a row not yet taken. A full batch stops with the
        // next row already stepped to, and the next batch begins with it: 25,000 rows make batches
        // of 10,000, 10,000 and 5,000.
        for (bool isRow = source.step(rows.get()); isRow;) {
            batch.clear();
            for (; isRow && batch.size() < rowsInABatch; isRow = source.step(rows.get())) {
                std::vector<Cell>& cells = batch.emplace_back();
                for (int column = 0; column < int(columns.size()); ++column) {
                    // SQLite's text pointer lasts only until the next step, so the bytes are
                    // copied.
                    if (sqlite3_column_type(rows.get(), column) == SQLITE_TEXT)
                        cells.emplace_back(
                            QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), column)),
                                       sqlite3_column_bytes(rows.get(), column)));
                    else
                        cells.emplace_back(sqlite3_column_int64(rows.get(), column));
                }
            }
            milliseconds += bench::milliseconds([&] {
                for (const std::vector<Cell>& cells : batch) {
                    for (int column = 0; column < int(cells.size()); ++column) {
                        // Parameters count from 1 and columns from 0. The text is bound without a
                        // copy, as the batch outlives the step.
                        if (const auto* text = std::get_if<QByteArray>(&cells[column]))
                            sqlite3_bind_text(insert.get(), column + 1, text->constData(), int(text->size()),
                                              SQLITE_STATIC);
                        else
                            sqlite3_bind_int64(insert.get(), column + 1, std::get<sqlite3_int64>(cells[column]));
                    }
                    target.step(insert.get());
                    // A stepped statement takes new values only after a reset.
                    sqlite3_reset(insert.get());
                }
            });
        }
    }
    milliseconds += bench::milliseconds([&] { target.run("COMMIT"); });
    return milliseconds / 1000;
}
