/*
 * Copies rows between the local store and a remote SQL database. updatesql runs upload in a remote
 * transaction, while updatelocal reads the remote rows and saves them to the store; both take
 * their fields from sharedFields, match rows by the key as text and turn an Error into 0 and
 * lastError. The connection opens when a copy needs it and stays open until disconnect. upload
 * leaves the identity of the last insert in identity_ for getidentity, and gethandle clears it
 * with the change of connection.
 */
#include "ordavo/exchange/transfer/remote_connection.h"

#include "ordavo/core/error.h"

#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>

namespace ordavo::exchange {
namespace {

constexpr int busyChecks = 10;
constexpr int millisecondsBeforeChecks = 200;
constexpr int millisecondsBetweenChecks = 500;

QVariant toRemote(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Date: return value.date();
    case Value::Kind::DateTime: return value.dateTime().toUTC();
    case Value::Kind::Logical: return value.flag();
    // Numbers go as text too, so no digit is lost in a conversion to double.
    default: return value.toString();
    }
}

Value fromRemote(const QVariant& value, Value::Kind kind) {
    switch (kind) {
    case Value::Kind::Date: return value.toDate();
    case Value::Kind::DateTime: return value.toDateTime();
    case Value::Kind::Logical: return value.toBool();
    case Value::Kind::Number: return Decimal::leading(value.toString());
    default: return value.toString();
    }
}

// Both parts are needed: with a field but a foreignKey of 0, the link covers the whole remote
// table.
bool hasForeignKey(const RemoteConnection::Link& link) {
    return link.foreignKey > 0 && !link.foreignKeyField.empty();
}

} // namespace

RemoteConnection::RemoteConnection(Store& store, const QSqlDatabase& remote, Questions questions, StatusLine notice)
    : store_(store), remote_(remote), questions_(std::move(questions)), notice_(std::move(notice)) {}

bool RemoteConnection::open() {
    return remote_.isOpen() || remote_.open();
}

bool RemoteConnection::connect() {
    return remote_.isOpen() || (open() && disconnect() == 1);
}

int RemoteConnection::disconnect() {
    const bool wasOpen = remote_.isOpen();
    remote_.close();
    return wasOpen ? 1 : 0;
}

bool RemoteConnection::gethandle(const QSqlDatabase& connection) {
    remote_ = connection;
    identity_.clear();
    return remote_.isValid();
}

// Counts down once for each failed check: two failures give 8 after 200 + 2 * 500 = 1200 ms plus
// the queries' own time, and 0 means that no check succeeded. A closed connection ends the loop at
// once and gives 10.
int RemoteConnection::connectionbusy() {
    QThread::msleep(millisecondsBeforeChecks);
    int checksLeft = busyChecks;
    for (; checksLeft > 0 && remote_.isOpen() && !QSqlQuery(remote_).exec("SELECT 1"); --checksLeft)
        QThread::msleep(millisecondsBetweenChecks);
    return checksLeft;
}

qint64 RemoteConnection::getidentity() const {
    if (!identity_.isValid())
        questions_.tell("Contact_id unknown", "Query failed");
    return identity_.isValid() ? identity_.toLongLong() : -1;
}

int RemoteConnection::updatesql(const Link& link) try {
    statement = "Begin Transfer from " + (link.caption.isEmpty() ? link.local.table()->name().c_str() : link.caption);
    if (!open() || !remote_.transaction())
        throw Error(remote_.lastError().text());
    upload(link);
    if (!remote_.commit())
        throw Error(remote_.lastError().text());
    return 1;
} catch (const Error& error) {
    remote_.rollback();
    lastError = error.message();
    return 0;
}

// The remote keys start in leftOver, and each local row takes its own out. With 1, 2, 3 remote and
// 2, 3, 4 local, 2 and 3 are updated, 4 is inserted and 1 is deleted. Without a foreign key, the
// deletion reaches every remote row whose key is not in `link.local`.
void RemoteConnection::upload(const Link& link) {
    const QString table = quoted(link.remoteTable);
    const QString byKey = " WHERE " + quoted(link.keyField.c_str()) + " = ?";
    QSet<QString> leftOver;
    for (QSqlQuery rows = remoteRows(link); rows.next();)
        leftOver << rows.value(link.keyField.c_str()).toString();

    const std::vector<Field> fields = sharedFields(link);
    for (const Record& row : store_.load(link.local)) {
        const QString key = row[link.keyField].toString();
        const bool isNew = !leftOver.remove(key);
        // QMap sorts by key, and keys() and values() share that order, so each '?' meets its own
        // column. Keys a and b give "a = ?, b = ?" in the update, and the row's key follows last
        // for the WHERE.
        QMap<QString, QVariant> values;
        for (const Field& field : fields)
            values[quoted(field.name.c_str())] = toRemote(row[field.name]);
        // Overwrites a value copied from the local row, so the row stays within the link's bounds.
        if (hasForeignKey(link))
            values[quoted(link.foreignKeyField.c_str())] = link.foreignKey;
        if (isNew)
            identity_ = run(QString("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(table, values.keys().join(", "), QStringList(values.size(), "?").join(", ")),
                            values.values())
                            .lastInsertId();
        else
            run("UPDATE " + table + " SET " + values.keys().join(" = ?, ") + " = ?" + byKey, values.values() << key);
    }
    for (const QString& key : leftOver)
        run("DELETE FROM " + table + byKey, {key});
}

int RemoteConnection::updatelocal(const Link& link) try {
    const QString caption = link.caption.isEmpty() ? link.remoteTable : link.caption;
    if (!open())
        throw Error(remote_.lastError().text());
    QSqlQuery rows = remoteRows(link);
    if (!rows.next()) {
        statement = "No data found in " + caption + "\r\n";
        return 1;
    }
    statement = "Begin Transfer from " + caption;
    auto locals = localRows(link);
    if (!locals)
        return 0;
    const std::vector<Field> fields = sharedFields(link);
    store_.keepingTimestamps([&] {
        // The cursor already stands on the first row, so the test comes at the end; a loop that
        // began with next() would lose that row.
        do {
            // An unknown key adds an empty record; a known one gives the loaded row, so fields
            // that the remote table lacks keep their local values.
            Record& row =
                locals->try_emplace(rows.value(link.keyField.c_str()).toString(), link.local.table()).first->second;
            for (const Field& field : fields)
                row.set(field.name, fromRemote(rows.value(field.name.c_str()), field.kind));
            if (row.isNew() && hasForeignKey(link) && row.table().has(link.foreignKeyField))
                row.set(link.foreignKeyField, link.foreignKey);
            store_.save(row);
        } while (rows.next());
    });
    statement = " : OK\r\n";
    return 1;
} catch (const Error& error) {
    statement = " : Failed\r\n";
    lastError = error.message();
    return 0;
}

/// By their keys. Nothing, after a notice, when they cannot be read.
std::optional<std::map<QString, Record>> RemoteConnection::localRows(const Link& link) try {
    std::map<QString, Record> rows;
    for (const Record& row : store_.load(link.local))
        rows.emplace(row[link.keyField].toString(), row);
    return rows;
} catch (const Error& error) {
    lastError = error.message();
    notice_("Failed to requery " + QString::fromStdString(link.local.table()->name()));
    return std::nullopt;
}

int RemoteConnection::deletelocal(const Query& rows) {
    const bool holdsAudits = rows.table()->name().find("taxpayer") != std::string::npos;
    return deleteafterupload && !holdsAudits ? store_.remove(rows) : 0;
}

QSqlQuery RemoteConnection::run(const QString& sql, const QVariantList& values) {
    QSqlQuery query(remote_);
    const bool prepared = query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!prepared || !query.exec())
        throw Error(query.lastError().text());
    return query;
}

QSqlQuery RemoteConnection::remoteRows(const Link& link) {
    const QString select = "SELECT * FROM " + quoted(link.remoteTable);
    return hasForeignKey(link)
               ? run(select + " WHERE " + quoted(link.foreignKeyField.c_str()) + " = ?", {link.foreignKey})
               : run(select);
}

// A name becomes part of the SQL text and cannot be bound as a value, so only letters, digits and
// '_' pass; "dbo.audits" throws because of the point.
QString RemoteConnection::quoted(const QString& name) const {
    if (!std::ranges::all_of(name, [](QChar letter) { return letter.isLetterOrNumber() || letter == u'_'; }))
        throw Error(QString("\"%1\" is not the name of a table or field.").arg(name));
    return remote_.driver()->escapeIdentifier(name, QSqlDriver::FieldName);
}

std::vector<Field> RemoteConnection::sharedFields(const Link& link) const {
    // Needs an open connection. Fields unknown to the remote table drop out without an error, as
    // do memos when withMemos is off.
    const QSqlRecord remoteFields = remote_.record(link.remoteTable);
    std::vector<Field> fields = link.local.shape()->fields();
    std::erase_if(fields, [&](const Field& field) {
        return !remoteFields.contains(field.name.c_str()) || (field.isMemo() && !link.withMemos);
    });
    return fields;
}

} // namespace ordavo::exchange
