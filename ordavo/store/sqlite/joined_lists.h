#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

/// Reads the lists of the row that a select in one row gives: its row ids and integers joined by commas, its texts as a
/// JSON array of strings. Each reader gives nothing unless the list holds exactly `count` values and nothing else.
namespace ordavo::sql {

std::optional<std::vector<qint64>> integersIn(const QByteArray& joined, std::size_t count);
/// Nothing too for a text that is no UTF-8.
std::optional<std::vector<QString>> textsIn(const QByteArray& json, std::size_t count);

} // namespace ordavo::sql
