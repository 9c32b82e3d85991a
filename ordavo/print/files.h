#pragma once

#include <QByteArray>
#include <QString>

namespace ordavo::print {

/// Throws Error.
QByteArray readFile(const QString& path);

/// Replaces the file as a whole, or throws Error and leaves it as it was.
void writeFile(const QString& path, const QByteArray& contents);

} // namespace ordavo::print
