#include "ordavo/exchange/transfer/remote_connection.h"

#include "ordavo/core/error.h"

#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>

namespace ordavo::exchange {
namespace {

QVariant toRemote(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Date: return value.date();
    case Value::Kind::DateTime: return value.dateTime().toUTC();
    case Value::Kind::Logical: return value.flag();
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

bool hasForeignKey(const RemoteConnection::Link& link) {
    return link.foreignKey > 0 && !link.foreignKeyField.empty();
}

} // namespace

RemoteConnection::RemoteConnection(Store& store, QSqlDatabase remote, Questions questions)
    : store_(store), remote_(std::move(remote)), questions_(std::move(questions)) {}

bool RemoteConnection::connect() {
    return remote_.isOpen() || remote_.open();
}

qint64 RemoteConnection::getidentity() const {
    if (!identity_.isValid())
        questions_.tell("Contact_id unknown", "Query failed");
    return identity_.isValid() ? identity_.toLongLong() : -1;
}

int RemoteConnection::updatesql(const Link& link) try {
    statement = "Begin Transfer from " + (link.caption.isEmpty() ? link.local.table()->name().c_str() : link.caption);
    if (!connect() || !remote_.transaction())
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
        QMap<QString, QVariant> values;
        for (const Field& field : fields)
            values[quoted(field.name.c_str())] = toRemote(row[field.name]);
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
    connect();
    QSqlQuery rows = remoteRows(link);
    if (!rows.next()) {
        statement = "No data found in " + caption + "\r\n";
        return 1;
    }
    std::map<QString, Record> locals;
    for (const Record& row : store_.load(link.local))
        locals.emplace(row[link.keyField].toString(), row);
    const std::vector<Field> fields = sharedFields(link);
    store_.keepingTimestamps([&] {
        do {
            Record& row =
                locals.try_emplace(rows.value(link.keyField.c_str()).toString(), link.local.table()).first->second;
            for (const Field& field : fields)
                row.set(field.name, fromRemote(rows.value(field.name.c_str()), field.kind));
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

QString RemoteConnection::quoted(const QString& name) const {
    if (!std::ranges::all_of(name, [](QChar letter) { return letter.isLetterOrNumber() || letter == u'_'; }))
        throw Error(QString("\"%1\" is not the name of a table or field.").arg(name));
    return remote_.driver()->escapeIdentifier(name, QSqlDriver::FieldName);
}

std::vector<Field> RemoteConnection::sharedFields(const Link& link) const {
    const QSqlRecord remoteFields = remote_.record(link.remoteTable);
    std::vector<Field> fields = link.local.shape()->fields();
    std::erase_if(fields, [&](const Field& field) {
        return !remoteFields.contains(field.name.c_str()) || (field.isMemo() && !link.withMemos);
    });
    return fields;
}

} // namespace ordavo::exchange
