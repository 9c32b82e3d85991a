#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace cartavel {

/// The data type names the generation of a data folder's layouts: 0 is the legacy one, whose files have no extension;
/// the files of types 1 to 4 begin with their type. The encoders write type 2.
inline constexpr int legacyDataType = 0;
inline constexpr int lastDataType = 4;
inline constexpr int writtenDataType = 2;

/// The path of a file in a folder. The folder may use either separator and end in one; a file that exists is found in
/// whatever case its name is written.
QString dataFilePath(const QString& folder, const QString& fileName);

/// The whole file; nothing when it cannot be read.
std::optional<QByteArray> readDataFile(const QString& folder, const QString& fileName);
/// The whole file, its first four bytes included; nothing when it cannot be read or those are not `dataType`.
std::optional<QByteArray> readTypedFile(const QString& folder, const QString& fileName, int dataType);
/// For a file that every generation has: `stem` as it is in data type 0, else the typed file `stem`.bin.
QString fileOfType(const QString& stem, int dataType);
std::optional<QByteArray> readFileOfType(const QString& folder, const QString& stem, int dataType);

/// Overwrites or extends a file that exists; a gap before `offset` reads as zeros.
bool writeInPlace(const QString& path, qint64 offset, const QByteArray& bytes);

} // namespace cartavel
