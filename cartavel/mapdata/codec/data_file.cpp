/*
 * Finds data files by folder and name, reads them whole and checks the type that typed ones begin
 * with. A missing file, a failed read and a wrong type all give the same empty result, so a caller
 * cannot tell them apart.
 */
#include "cartavel/mapdata/codec/data_file.h"

#include "cartavel/mapdata/codec/bytes.h"

#include <QDir>
#include <QFile>

namespace cartavel {

QString dataFilePath(const QString& folder, const QString& fileName) {
    const QDir directory(QString(folder).replace(u'\\', u'/'));
    // The folder is listed only when the exact name is missing. Without a match the name comes
    // back as given, so the path also serves for a file yet to be made.
    if (!directory.exists(fileName))
        for (const QString& entry : directory.entryList(QDir::Files))
            if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
                return directory.filePath(entry);
    return directory.filePath(fileName);
}

std::optional<QByteArray> readDataFile(const QString& folder, const QString& fileName) {
    QFile file(dataFilePath(folder, fileName));
    // An empty folder name would otherwise mean the current directory.
    if (folder.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {};
    return content;
}

std::optional<QByteArray> readTypedFile(const QString& folder, const QString& fileName, int dataType) {
    std::optional<QByteArray> content = readDataFile(folder, fileName);
    if (!content)
        return {};
    ByteReader in(*content);
    // A file of under four bytes reads as 0, so without `ok` it would pass for type 0.
    if (in.i32() != dataType || !in.ok())
        return {};
    return content;
}

QString fileOfType(const QString& stem, int dataType) {
    return dataType == legacyDataType ? stem : stem + ".bin";
}

std::optional<QByteArray> readFileOfType(const QString& folder, const QString& stem, int dataType) {
    const QString fileName = fileOfType(stem, dataType);
    return dataType == legacyDataType ? readDataFile(folder, fileName) : readTypedFile(folder, fileName, dataType);
}

bool writeInPlace(const QString& path, qint64 offset, const QByteArray& bytes) {
    QFile file(path);
    // `ReadWrite` keeps the bytes outside the written range, and `ExistingOnly` refuses to create
    // a file.
    return file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) && file.seek(offset) &&
           file.write(bytes) == bytes.size() && file.flush();
}

} // namespace cartavel
