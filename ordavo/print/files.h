#pragma once

#include "ordavo/core/whole_file.h"

#include <QByteArray>
#include <QString>

namespace ordavo::print {

/// Throws Error.
QByteArray readFile(const QString& path);

} // namespace ordavo::print
