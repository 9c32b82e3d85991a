/*
 * Reads a whole file at once, and reports one that cannot be opened by its path and reason.
 */
#include "ordavo/print/files.h"

#include "ordavo/core/error.h"

#include <QFile>

namespace ordavo::print {

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QString("The file %1 cannot be read: %2").arg(path, file.errorString()));
    return file.readAll();
}

} // namespace ordavo::print
