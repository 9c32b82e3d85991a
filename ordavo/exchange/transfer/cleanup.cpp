/*
 * Packs the store after a check of the named tables, and copies one version's files over the
 * exports.
 */
#include "ordavo/exchange/transfer/cleanup.h"

#include "ordavo/core/error.h"
#include "ordavo/exchange/files.h"
#include "ordavo/store/schema.h"

#include <QDir>
#include <QFileInfo>

namespace ordavo::exchange {

bool Cleanup::pack(Store& store) const {
    if (separator.isEmpty() || tables.trimmed().isEmpty())
        return false;
    for (const QString& entry : tables.split(separator.front(), Qt::SkipEmptyParts)) {
        // An entry `C:\Data\Taxpayer.dbf` gives "taxpayer". All names are checked before the pack,
        // so an unknown one stops it.
        const QString alias = QFileInfo(entry.trimmed().replace('\\', '/')).baseName().toLower();
        if (!schema::find(alias.toStdString()))
            throw Error(QString("There is no table %1.").arg(alias));
    }
    store.pack(); // The tables share one file.
    return true;
}

void delfiles(Store& store) {
    store.pack();
}

void copynewver(const Paths& paths, int version) {
    // Without this return any other number would copy OLDVER.
    if (version != 1 && version != 2)
        return;
    const Paths exports(paths.exports());
    const QDir source(exports.resolve(version == 1 ? "NEWVER" : "OLDVER"));
    for (const QString& name : source.entryList(QDir::Files))
        writeFile(exports.resolve(name), readFile(source.filePath(name)));
}

} // namespace ordavo::exchange
