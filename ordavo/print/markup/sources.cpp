/*
 * Finds sources through an index from lower-case file name to path, built on first use from the
 * compiled-in data and replaced as a whole by readFrom(). It holds no contents: text() calls
 * readFile() each time.
 */
#include "ordavo/print/markup/sources.h"

#include "ordavo/core/error.h"
#include "ordavo/print/files.h"

#include <QDirIterator>

namespace ordavo::print::sources {
namespace {

using Index = QMap<QString, QFileInfo>; // By lower-case file name.

Index indexOf(const QString& dataFolder) {
    Index files;
    for (QDirIterator entry(dataFolder, QDir::Files, QDirIterator::Subdirectories); entry.hasNext();) {
        const QFileInfo file = entry.nextFileInfo();
        // The key leaves out the folder, so of two files with the same name in different
        // sub-folders the one found later replaces the other.
        files.insert(file.fileName().toLower(), file);
    }
    return files;
}

Index& index() {
    static Index files = indexOf(":/data");
    return files;
}

QString extensionOf(Kind kind) {
    return kind == Kind::Layout ? "layout" : kind == Kind::Piece ? "piece" : "template";
}

} // namespace

QStringList names(Kind kind) {
    QStringList found;
    for (const QFileInfo& file : std::as_const(index())) {
        if (file.suffix() == extensionOf(kind))
            found.append(file.completeBaseName());
    }
    return found;
}

QString text(Kind kind, const QString& name) {
    const auto file = index().constFind(name.trimmed().toLower() + '.' + extensionOf(kind));
    if (file == index().constEnd())
        throw Error(QString("There is no %1 named %2.").arg(extensionOf(kind), name));
    return QString::fromUtf8(readFile(file->filePath()));
}

void readFrom(const QString& dataFolder) {
    // Nothing of the former index remains, so the folder has to hold every source that is needed.
    index() = indexOf(dataFolder);
}

} // namespace ordavo::print::sources
