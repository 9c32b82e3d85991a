#pragma once

#include <QString>

// Each writes its own files into the folder, leaves the others alone, and answers a line of totals. Each throws
// `CompileError`, and has then not touched an existing folder.

namespace cartavel::mapc {

/// A street folder of mode 1, from a GeoJSON file.
QString compileStreets(const QString& streetsFile, const QString& outFolder);
/// A data folder's exits, from a CSV file.
QString compileExits(const QString& exitsFile, const QString& outFolder);

} // namespace cartavel::mapc
