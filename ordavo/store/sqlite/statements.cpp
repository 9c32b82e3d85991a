/*
 * Writes queries and values as SQL text with question marks and a list of what to bind to them.
 * Names go into the text in quotes and values into the list, which must follow the order of the
 * marks, as they are matched by position. source() gives the FROM and WHERE shared by the selects
 * here and by the counts, sums and deletions of Store.
 */
#include "ordavo/store/sqlite/statements.h"

namespace ordavo::sql {
namespace {

QString comparison(const QString& column, Query::Test test) {
    switch (test) {
    case Query::Test::NotEqual: return column + " <> ?";
    case Query::Test::Less: return column + " < ?";
    case Query::Test::AtMost: return column + " <= ?";
    case Query::Test::Greater: return column + " > ?";
    case Query::Test::AtLeast: return column + " >= ?";
    // " Smith" and "SMITH " are the same here. NOCASE folds the letters A to Z alone, so accented
    // letters still differ by case.
    case Query::Test::Same: return "trim(" + column + ") = trim(?) COLLATE NOCASE";
    case Query::Test::Equal: break;
    }
    return column + " = ?";
}

} // namespace

QVariant toStored(const Field& field, const Value& value) {
    switch (field.kind) {
    case Value::Kind::Number: return value.number().toScaled(field.decimals);
    case Value::Kind::Date: {
        const QDate date = value.date();
        // Year 2021, month 3, day 7 becomes 20210307, so comparing the integers compares the
        // dates.
        return date.isValid() ? date.year() * 10000 + date.month() * 100 + date.day() : 0;
    }
    case Value::Kind::DateTime: return value.dateTime().isValid() ? value.dateTime().toMSecsSinceEpoch() : 0;
    case Value::Kind::Logical: return int(value.flag());
    case Value::Kind::Text: break;
    }
    const QString text = value.text();
    return text.isNull() ? QStringLiteral("") : text; // A null QString would be bound as NULL.
}

Value fromStored(const Field& field, const QVariant& stored) {
    if (field.kind == Value::Kind::Text)
        return stored.toString();
    const qint64 whole = stored.toLongLong();
    switch (field.kind) {
    case Value::Kind::Number: return Decimal::fromScaled(whole, field.decimals);
    // 20210307 splits into 2021, 3 and 7. The blank 0 gives year, month and day 0, which is no
    // valid date, and so comes back blank.
    case Value::Kind::Date: return QDate(int(whole / 10000), int(whole / 100 % 100), int(whole % 100));
    case Value::Kind::DateTime: return whole == 0 ? QDateTime() : QDateTime::fromMSecsSinceEpoch(whole, Qt::UTC);
    default: return whole != 0;
    }
}

QString name(std::string_view identifier) {
    return '"' + QString::fromLatin1(identifier.data(), qsizetype(identifier.size())) + '"';
}

QString columnDefinition(const Field& field) {
    return name(field.name) +
           (field.kind == Value::Kind::Text ? " TEXT NOT NULL DEFAULT ''" : " INTEGER NOT NULL DEFAULT 0");
}

QString source(const Query& query, QVariantList& values, const QString& test) {
    QStringList tests;
    for (const Query::Condition& condition : query.conditions()) {
        tests << comparison(name(condition.field), condition.test);
        values << toStored(query.table()->field(condition.field), condition.value);
    }
    if (!test.isEmpty())
        tests << test;
    return " FROM " + name(query.table()->name()) + (tests.isEmpty() ? QString() : " WHERE " + tests.join(" AND "));
}

QString select(const Query& query, QVariantList& values) {
    QString text = "SELECT row_id";
    for (const Field& field : query.shape()->fields())
        text += ", " + name(field.name);
    text += source(query, values) + " ORDER BY ";
    // The row id closes the order, so rows with equal keys keep their stored order and a limit
    // cuts at a definite place. Without keys it is the whole order.
    for (const SortKey& key : query.order()) {
        const bool isText = query.table()->field(key.field).kind == Value::Kind::Text;
        text += name(key.field) + (isText ? " COLLATE NOCASE" : "") + (key.descending ? " DESC, " : ", ");
    }
    return text + "row_id LIMIT " + QString::number(query.limit());
}

QString select(const Query& query, std::span<const qint64> rowIds, QVariantList& values) {
    QString text = "SELECT row_id";
    for (const Field& field : query.shape()->fields())
        text += ", " + name(field.name);
    // among() runs before source() adds the values of the conditions, so it needs a list of its
    // own.
    QVariantList ids;
    text += source(query, values, among(rowIds, true, ids)) + " ORDER BY row_id";
    values += ids; // Their marks stand after those of the query's conditions.
    return text;
}

QString among(std::span<const qint64> rowIds, bool inside, QVariantList& values) {
    for (const qint64 rowId : rowIds)
        values << rowId;
    return QString("row_id %1IN (%2)").arg(inside ? "" : "NOT ", QStringList(rowIds.size(), "?").join(", "));
}

QString insert(const Table& table) {
    QStringList columns;
    for (const Field& field : table.fields())
        columns << name(field.name);
    // The first mark stands in the pattern and the rest are repeated: three columns give (?, ?,
    // ?). row_id is left out, so SQLite assigns it.
    return QString("INSERT INTO %1 (%2) VALUES (?%3)")
        .arg(name(table.name()), columns.join(", "), QString(", ?").repeated(columns.size() - 1));
}

QString selectInOneRow(const Query& query, QVariantList& values) {
    QString text = "SELECT CAST(count(*) AS BLOB), CAST(group_concat(row_id) AS BLOB)";
    for (const Field& field : query.shape()->fields()) {
        // The inner cast turns a number held in a text column into a JSON string, which textsIn()
        // can read. A NULL stays null in the array and drops out of group_concat, so the readers
        // refuse either list.
        text += field.kind == Value::Kind::Text
                    ? ", CAST(json_group_array(CAST(" + name(field.name) + " AS TEXT)) AS BLOB)"
                    : ", CAST(group_concat(" + name(field.name) + ") AS BLOB)";
    }
    return text + source(query, values);
}

} // namespace ordavo::sql
