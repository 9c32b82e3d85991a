/*
 * Writes rows to a compact JSON file and reads them back into a table, cell by cell in field
 * order. No field names are stored, so both sides need the same order of fields. On reading, each
 * cell's letter is checked against the field's kind, and one mismatch rejects the whole array.
 */
#include "ordavo/exchange/transfer/mem_file.h"

#include "ordavo/exchange/files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ordavo::exchange {
namespace {

QString letterOf(Value::Kind kind) {
    // The letters follow the order of Value::Kind; a change in either alters what existing files
    // mean.
    return QChar("CNDTL"[int(kind)]);
}

QJsonArray toCell(const Value& value) {
    const bool isMoment = value.kind() == Value::Kind::DateTime;
    // UTC keeps the moment across time zones: 14:30 at UTC+2 is written as 12:30 with a Z.
    return {letterOf(value.kind()), isMoment ? value.dateTime().toUTC().toString(Qt::ISODateWithMs) : value.toString()};
}

std::optional<Value> fromCell(const QJsonValue& cell, Value::Kind kind) {
    if (cell[0] != letterOf(kind))
        return std::nullopt;
    const QString text = cell[1].toString();
    return kind == Value::Kind::DateTime ? Value(QDateTime::fromString(text, Qt::ISODateWithMs))
                                         : Value::parse(text, kind);
}

} // namespace

void writeMemFile(const QString& path, const QString& arrayName, const Records& rows) {
    const int columns = rows.empty() ? 0 : int(rows.front().table().fields().size());
    QJsonArray values;
    for (const Record& row : rows) {
        QJsonArray cells;
        for (int column = 0; column < columns; ++column)
            cells.append(toCell(row.at(column)));
        values.append(cells);
    }
    const QJsonObject array{{"name", arrayName}, {"rows", values.size()}, {"columns", columns}, {"values", values}};
    writeFile(path, QJsonDocument(array).toJson(QJsonDocument::Compact));
}

std::optional<Records> readMemFile(const QString& path, const QString& arrayName, const TablePtr& table) {
    const QJsonDocument array = QJsonDocument::fromJson(readFile(path));
    if (array["name"] != arrayName)
        return std::nullopt;
    Records rows;
    for (const auto& cells : array["values"].toArray()) { // a QJsonValueRef each
        Record& row = rows.emplace_back(table);
        for (int column = 0; const Field& field : table->fields()) {
            // A row that is too short yields an undefined cell here, which fails the letter check;
            // surplus cells are ignored.
            const auto value = fromCell(cells[column], field.kind);
            if (!value)
                return std::nullopt;
            row.setAt(column++, *value);
        }
    }
    return rows;
}

} // namespace ordavo::exchange
