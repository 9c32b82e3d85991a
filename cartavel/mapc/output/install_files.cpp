#include "cartavel/mapc/output/install_files.h"

#include "cartavel/mapc/map_content.h"
#include "cartavel/mapdata/codec/data_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>

namespace cartavel::mapc {

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw CompileError(QString("Cannot write %1: %2").arg(path, file.errorString()));
}

void replaceFile(const QString& source, const QString& target) {
    std::error_code error;
    std::filesystem::rename(source.toStdU16String(), target.toStdU16String(), error);
    if (error)
        throw CompileError(QString("Cannot replace %1: %2").arg(target, QString::fromStdString(error.message())));
}

} // namespace

void installFiles(const Files& files, const QString& folder, const QStringList& stale) {
    // Inside the folder, so that the files move within one file system.
    const bool made = QDir().mkpath(folder);
    const QTemporaryDir staging(folder + "/.new-XXXXXX");
    if (!made || !staging.isValid())
        throw CompileError(QString("Cannot write into %1.").arg(folder));
    for (const auto& [name, bytes] : files)
        writeFile(staging.filePath(name), bytes);

    for (const QString& name : stale) {
        const QString path = dataFilePath(folder, name);
        if (QFile::exists(path) && !QFile::remove(path))
            throw CompileError(QString("Cannot remove the stale %1.").arg(path));
    }
    for (const auto& [name, bytes] : files)
        replaceFile(staging.filePath(name), dataFilePath(folder, name));
}

} // namespace cartavel::mapc
