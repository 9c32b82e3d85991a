#pragma once

#include "ordavo/core/whole_file.h"

#include <QByteArray>
#include <QStringList>

namespace ordavo::exchange {

/// Throws Error.
QByteArray readFile(const QString& path);

/// The lines of a text file with any line ending. Text that is not Unicode is read as code page 1252.
/// `endsInLineEnd`, when given, tells whether the last line has its line end, as in a file not cut short inside it.
QStringList readLines(const QString& path, bool* endsInLineEnd = nullptr);

/// Whether a name made from data can be a file's name on any system, so that it leads into no other folder.
bool isFileName(const QString& name);

} // namespace ordavo::exchange
