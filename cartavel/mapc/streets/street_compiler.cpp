/*
 * Each command reads its whole source, encodes it in memory and only then hands the files to
 * `installFiles`, so content that cannot be read or encoded stops the run before the folder is
 * written.
 */
#include "cartavel/mapc/streets/street_compiler.h"

#include "cartavel/mapc/streets/street_folder.h"
#include "cartavel/mapc/streets/street_sources.h"
#include "cartavel/mapdata/codec/data_file.h"

#include <QFile>

namespace cartavel::mapc {

QString compileStreets(const QString& streetsFile, const QString& outFolder) {
    const StreetContent content = readGeoJsonStreets(streetsFile);
    // `dataFilePath` finds the name in whatever case it is written, so an index in another case
    // stops the run too.
    if (QFile::exists(dataFilePath(outFolder, StreetFileNames(legacyStreets).tileIndex())))
        throw CompileError(QString("%1 holds streets of mode 0, which would hide the new ones.").arg(outFolder));
    installFiles(encodeStreetFiles(content, plainStreets), outFolder);
    return QString("Compiled %1 street links.").arg(content.streets.size());
}

QString compileExits(const QString& exitsFile, const QString& outFolder) {
    const std::vector<ExitRecord> exits = readExitList(exitsFile);
    installFiles({{CExitsFile::fileName, encodeExitsFile(exits)}}, outFolder);
    return QString("Compiled %1 exits.").arg(exits.size());
}

} // namespace cartavel::mapc
