#include "ordavo/print/files.h"

#include "ordavo/core/error.h"
#include "ordavo/core/file_failure.h"

#include <QSaveFile>

namespace ordavo::print {

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QString("The file %1 cannot be read: %2").arg(path, file.errorString()));
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit())
        throw Error(QString("The file %1 cannot be written: %2").arg(path, failureOf(file)));
}

} // namespace ordavo::print
