#pragma once

#include "ordavo/store/query.h"

#include <QVariant>

#include <span>

/// How values and queries are written in SQL.
///
/// Everything but text is an integer, so nothing stored is ever a binary fraction: a number is scaled by its field's
/// decimals, a date is yyyymmdd, a moment is milliseconds since 1970, and 0 is the blank of each.
namespace ordavo::sql {

QVariant toStored(const Field& field, const Value& value);
Value fromStored(const Field& field, const QVariant& stored);

QString name(std::string_view identifier);
QString columnDefinition(const Field& field);

/// " FROM table WHERE ...", adding what is to be bound to `values`, and `test` when it is given.
QString source(const Query& query, QVariantList& values, const QString& test = {});
/// The row id, then the fields of the query's shape.
QString select(const Query& query, QVariantList& values);
/// Those of the query's rows whose row id is, or is not, one of these, in stored order.
QString select(const Query& query, std::span<const qint64> rowIds, QVariantList& values);
/// "row_id IN (?, ?)", or NOT IN.
QString among(std::span<const qint64> rowIds, bool inside, QVariantList& values);
QString insert(const Table& table);
/// One row of blobs: the number of the query's rows, their row ids joined by commas, and then each field of the query's
/// shape over all of them, in the same order: its texts as a JSON array, or its integers joined by commas.
QString selectInOneRow(const Query& query, QVariantList& values);

} // namespace ordavo::sql
