#pragma once

#include <QByteArray>
#include <QJsonObject>

namespace cartavel::mapc {

/// The whole file, unpacked if it is gzipped. Like every reader of input, these throw `CompileError`.
QByteArray readSource(const QString& path);
QJsonObject readJsonSource(const QString& path);

/// A line of a CSV file. A field in double quotes may hold commas, and two quotes for one.
QStringList splitFields(const QString& line);

/// The text in the 40 symbols that names are stored in: "Trois-Rivières" becomes "TROIS-RIVIERES".
QString transliterated(const QString& text);

} // namespace cartavel::mapc
