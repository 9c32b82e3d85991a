#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace ordavo {

/// A file that takes the place of the one at its path only once every byte of it is on the disk. Until then, and
/// whenever a step fails, the file there stays as it was. The bytes wait beside it in a file that has no name where the
/// file system allows one, so that a kill leaves nothing. Nothing is written through a link that stands in the file's
/// place, for it could lead anywhere; a link to the folder, such as one that the auditor made for the documents, is a
/// folder like any other. Failures throw WriteFailure.
///
/// Every file that Ordavo hands over, from a letter to an archive, is written here. Only the scratch files of a work
/// folder, which are read back at once and never take another file's place, are written as they go.
class WholeFile {
public:
    explicit WholeFile(const QString& path);

    void write(QByteArrayView bytes);
    /// Takes the place of the file at the path.
    void commit();

private:
    [[noreturn]] void fail(const QString& reason) const;

    QString path_;
    QSaveFile file_;
};

/// Replaces the file as a whole, or throws WriteFailure and leaves it as it was.
void writeFile(const QString& path, QByteArrayView bytes);

/// Puts a finished file in the place of the one at `path`, as WholeFile does: renamed there on the same file system,
/// copied on another. `from` is then gone. Throws WriteFailure, naming `path`.
void moveFile(const QString& from, const QString& path);

} // namespace ordavo
