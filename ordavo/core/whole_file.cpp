#include "ordavo/core/whole_file.h"

#include "ordavo/core/file_failure.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace ordavo {
namespace {

constexpr qint64 chunkSize = 1 << 20;

/// Whether the bytes written to the open file are on the disk. Qt syncs a saved file too, but takes no failure of it,
/// which some file systems give only here.
bool isSynced(const QFileDevice& file) {
#ifdef Q_OS_UNIX
    return ::fdatasync(file.handle()) == 0;
#else
    return true;
#endif
}

QString systemReason() {
    return qt_error_string(errno);
}

void refuseLink(const QString& path) {
    if (QFileInfo(path).isSymLink())
        throw WriteFailure(path, "it is a link, and Ordavo writes no file through a link");
}

} // namespace

WholeFile::WholeFile(const QString& path) : path_(path), file_(path) {
    refuseLink(path);
    // Unbuffered, so that each write's failure is known at once: Qt loses that of writes that wait in its buffer.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(failureOf(file_));
}

void WholeFile::write(QByteArrayView bytes) {
    // A write that runs short gives its reason when the rest is tried.
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file_.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            fail(failureOf(file_));
        done += written;
    }
}

void WholeFile::commit() {
    if (!isSynced(file_))
        fail(systemReason());
    if (!file_.commit())
        fail(failureOf(file_));
}

void WholeFile::fail(const QString& reason) const {
    throw WriteFailure(path_, reason);
}

void writeFile(const QString& path, QByteArrayView bytes) {
    WholeFile file(path);
    file.write(bytes);
    file.commit();
}

void moveFile(const QString& from, const QString& path) {
    refuseLink(path);
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        throw WriteFailure(path, failureOf(source));
    if (!isSynced(source))
        throw WriteFailure(path, systemReason());
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(path).constData()) == 0)
        return;
    if (errno != EXDEV)
        throw WriteFailure(path, systemReason());
    WholeFile copy(path);
    for (QByteArray chunk; !(chunk = source.read(chunkSize)).isEmpty();)
        copy.write(chunk);
    if (source.error() != QFile::NoError)
        throw WriteFailure(path, failureOf(source));
    copy.commit();
    source.remove();
}

} // namespace ordavo
