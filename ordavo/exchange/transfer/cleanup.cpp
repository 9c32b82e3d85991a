#include "ordavo/exchange/transfer/cleanup.h"

#include "ordavo/core/error.h"
#include "ordavo/store/schema.h"

#include <QFileInfo>

namespace ordavo::exchange {

bool Cleanup::pack(Store& store) const {
    if (separator.isEmpty() || tables.trimmed().isEmpty())
        return false;
    for (const QString& entry : tables.split(separator.front(), Qt::SkipEmptyParts)) {
        const QString alias = QFileInfo(entry.trimmed().replace('\\', '/')).baseName().toLower();
        if (!schema::find(alias.toStdString()))
            throw Error(QString("There is no table %1.").arg(alias));
    }
    store.pack(); // The tables share one file.
    return true;
}

} // namespace ordavo::exchange
