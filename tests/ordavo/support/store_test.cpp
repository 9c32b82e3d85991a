/*
 * Sets up a new database in a temporary folder for each test and offers ways to make its
 * statements fail on demand. Failing writes come from temporary triggers, while failing reads and
 * failing packing come from hooks on the store's own SQLite connection. The hooks stay in force
 * until they are cleared, so a test that wants to look at the stored rows afterwards must first
 * call the matching allow method.
 */
#include "tests/ordavo/support/store_test.h"

#include "ordavo/store/schema.h"
#include "ordavo/store/settings.h"

#include <QSqlDatabase>
#include <QSqlDriver>

#include <sqlite3.h>

namespace ordavo {
namespace {

// The folders are made before the store is constructed, since it opens its database inside them.
Paths created(const QString& home) {
    Paths paths(home);
    paths.create();
    return paths;
}

// Finds the raw SQLite handle behind the Qt connection to this file, so that hooks set on it act
// on the store's own statements.
sqlite3* databaseAt(const QString& path) {
    for (const QString& name : QSqlDatabase::connectionNames()) {
        // `false` keeps the lookup from opening a connection that is closed.
        const QSqlDatabase database = QSqlDatabase::database(name, false);
        if (database.databaseName() == path)
            return *static_cast<sqlite3* const*>(database.driver()->handle().constData());
    }
    throw std::logic_error("No database is open at " + path.toStdString());
}

} // namespace

StoreTest::StoreTest() : paths(created(home.path())), store(paths.database()) {
    store.execute("PRAGMA synchronous = OFF");
    loadSettings(store, context);
}

Record StoreTest::addAudit(Assignments values) {
    Record audit = Store::create("taxpayer", {{"name", "Acme Freight"},
                                              {"fedid", "123456789"},
                                              {"taxtype1", "IFTA/IRP"},
                                              {"taxtypecode", "FR"},
                                              {"audbegpd", QDate(2024, 1, 1)},
                                              {"audendpd", QDate(2024, 6, 30)}});
    // Set after the defaults, so a caller's value replaces the default for the same field.
    audit.set(values);
    store.save(audit);
    context.chooseAudit(audit);
    return audit;
}

// Counts written rows in a temporary table. With `allowed` 2, the first two rows find counts of 0
// and 1 and pass, and the third finds 2 and aborts. Inserts, updates and deletes share the count,
// and a new call starts it again at zero.
void StoreTest::failWrites(const QString& table, int allowed) {
    store.execute("CREATE TEMP TABLE IF NOT EXISTS writes (one)");
    store.execute("DELETE FROM writes");
    for (const QString action : {"INSERT", "UPDATE", "DELETE"}) {
        triggers_ << QString("fail_%1_%2").arg(action, table);
        store.execute(QString("CREATE TEMP TRIGGER %1 BEFORE %2 ON %3 BEGIN "
                              "SELECT RAISE(ABORT, 'injected failure') WHERE (SELECT count(*) FROM writes) >= %4; "
                              "INSERT INTO writes VALUES (1); END")
                          .arg(triggers_.last(), action, table, QString::number(allowed)));
    }
}

void StoreTest::allowWrites() {
    // Empties the list as it drops the triggers, so a second call does nothing and the same table
    // can be made to fail again.
    for (const QString& trigger : std::exchange(triggers_, {}))
        store.execute("DROP TRIGGER " + trigger);
}

void StoreTest::failReads() {
    // SQLite calls the handler after about every virtual machine instruction, and a result other
    // than zero interrupts the statement.
    sqlite3_progress_handler(
        databaseAt(paths.database()), 1, [](void*) { return 1; }, nullptr);
}

void StoreTest::failReadsOf(const char* table, const char* field, int allowed) {
    struct Refusal {
        std::string table, field;
        int allowed;
    };
    // Static because SQLite takes a plain function pointer, so the lambda can capture nothing. One
    // refusal is therefore in force at a time.
    static Refusal refusal;
    refusal = {table, field, allowed};
    sqlite3_set_authorizer(
        databaseAt(paths.database()),
        [](void*, int action, const char* table, const char* field, const char*, const char*) {
            // The action is tested first, since for other actions the names may be null and must
            // not be compared.
            const bool reads = action == SQLITE_READ && table == refusal.table && field == refusal.field;
            // The count falls for matching reads alone. With `allowed` 1, the first match passes
            // and leaves 0, and the next is denied.
            return reads && refusal.allowed-- <= 0 ? SQLITE_DENY : SQLITE_OK;
        },
        nullptr);
}

// A connection has one authorizer, so this replaces that of failReadsOf(), and the other way
// round.
void StoreTest::failPacking() {
    // VACUUM copies the file through a database that it attaches.
    sqlite3_set_authorizer(
        databaseAt(paths.database()),
        [](void*, int action, const char*, const char*, const char*, const char*) {
            return action == SQLITE_ATTACH ? SQLITE_DENY : SQLITE_OK;
        },
        nullptr);
}

void StoreTest::writeAsAnotherWorkstation(const char* statement) {
    if (sqlite3_exec(databaseAt(paths.database()), statement, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::logic_error(std::string("Could not run ") + statement);
}

void StoreTest::allowReads() {
    sqlite3_progress_handler(databaseAt(paths.database()), 0, nullptr, nullptr);
    sqlite3_set_authorizer(databaseAt(paths.database()), nullptr, nullptr);
}

void StoreTest::limitBoundValues(int most) {
    sqlite3_limit(databaseAt(paths.database()), SQLITE_LIMIT_VARIABLE_NUMBER, most);
}

QStringList everythingStored(Store& store) {
    QStringList lines;
    for (const schema::StoredTable& stored : schema::tables()) {
        store.forEach(Query(stored.table->name()), [&](const Record& row) {
            QString line = QString::fromStdString(stored.table->name());
            for (const Field& field : stored.table->fields()) {
                const Value& value = row[field.name];
                // Times are written with their milliseconds, so that a change within one second
                // still shows.
                line += '|' + (field.kind == Value::Kind::DateTime ? value.dateTime().toString(Qt::ISODateWithMs)
                                                                   : value.toString());
            }
            lines << line;
        });
    }
    return lines;
}

} // namespace ordavo
