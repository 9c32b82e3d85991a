#include "cartavel/mapc/output/install_files.h"

#include "cartavel/mapc/map_content.h"
#include "cartavel/mapdata/codec/data_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <ranges>

namespace cartavel::mapc {

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw CompileError(QString("Cannot write %1: %2").arg(path, file.errorString()));
}

std::error_code moveFile(const QString& source, const QString& target) {
    std::error_code error;
    std::filesystem::rename(source.toStdU16String(), target.toStdU16String(), error);
    return error;
}

struct Move {
    QString source;
    QString target;
};

/// After a failure the earlier moves are taken back. If even that fails, the staging folder stays, with what it holds.
void moveAllOrNone(const std::vector<Move>& moves, QTemporaryDir& staging) {
    for (auto move = moves.begin(); move != moves.end(); ++move) {
        const std::error_code error = moveFile(move->source, move->target);
        if (!error)
            continue;
        QString reason = QString("Cannot move %1 to %2: %3.")
                             .arg(move->source, move->target, QString::fromStdString(error.message()));
        for (auto done = std::reverse_iterator(move); done != moves.rend(); ++done)
            if (moveFile(done->target, done->source))
                staging.setAutoRemove(false);
        if (!staging.autoRemove())
            reason += QString(" Some of the former files are now in %1.").arg(staging.path());
        throw CompileError(reason);
    }
}

} // namespace

void installFiles(const Files& files, const QString& folder, const QStringList& stale) {
    // Inside the folder, so that the files move within one file system.
    const bool made = QDir().mkpath(folder);
    QTemporaryDir staging(folder + "/.new-XXXXXX");
    if (!made || !staging.isValid())
        throw CompileError(QString("Cannot write into %1.").arg(folder));
    for (const auto& [name, bytes] : files)
        writeFile(staging.filePath(name), bytes);

    // All the old files leave before a new one arrives: a run that is killed halfway must leave a folder that does not
    // load, and not one that gives the miles of one map for the roads of another.
    std::vector<Move> moves;
    const auto setAside = [&](const QString& name) {
        if (const QString path = dataFilePath(folder, name); QFileInfo(path).isFile())
            moves.push_back({path, staging.filePath(name + ".old")});
    };
    std::ranges::for_each(files | std::views::keys, setAside);
    for (const QString& name : stale)
        if (!files.contains(name))
            setAside(name);
    for (const QString& name : files | std::views::keys)
        moves.push_back({staging.filePath(name), dataFilePath(folder, name)});
    moveAllOrNone(moves, staging);
}

} // namespace cartavel::mapc
