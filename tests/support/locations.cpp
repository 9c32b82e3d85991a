/*
 * Resolves paths against the source and build folders compiled in as macros.
 */
#include "tests/support/locations.h"

#include <QDir>
#include <QFileInfo>

namespace locations {

QString source(const QString& relative) {
    // Folds "..", so "../shared/geodata" comes out as a plain path beside the checkout.
    return QDir::cleanPath(QDir(SOURCE_FOLDER).filePath(relative));
}

QString built(const QString& relative) {
    return QDir::cleanPath(QDir(BUILD_FOLDER).filePath(relative));
}

QString geodata(const QString& fileName) {
    const QString path = QDir(qEnvironmentVariable("CARTAVEL_GEODATA", source("../shared/geodata"))).filePath(fileName);
    return QFileInfo::exists(path) ? path : QString();
}

} // namespace locations
