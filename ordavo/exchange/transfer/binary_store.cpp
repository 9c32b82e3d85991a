/*
 * Moves a file between the working folder and a memo field, as it is or packed in a zip archive.
 * Latin-1 turns each byte into one character and back, so binary content survives as text.
 * memotofile tells the two forms apart by the first bytes, because the memo holds no other sign of
 * them. Only a ZipError becomes a notice and false; other exceptions reach the caller.
 */
#include "ordavo/exchange/transfer/binary_store.h"

#include "ordavo/core/text.h"
#include "ordavo/exchange/backup/zip.h"
#include "ordavo/exchange/files.h"

#include <QDir>
#include <QTemporaryDir>

namespace ordavo::exchange {

BinaryStore::BinaryStore(QString workingFolder, Questions questions, StatusLine notice)
    : folder_(std::move(workingFolder)), questions_(std::move(questions)), notice_(std::move(notice)) {}

bool BinaryStore::filetomemo(Record& row, bool tlzip) try {
    if (filename.trimmed().isEmpty())
        return false;
    const QTemporaryDir work;
    const QString file = QDir(folder_).filePath(filename);
    const QString archive = work.filePath("file.zip");
    if (tlzip)
        writeZip(archive, {file}, filename);
    row.set(memobinname, QString::fromLatin1(readFile(tlzip ? archive : file)));
    return true;
} catch (const ZipError& error) {
    notice_(error.notice(ZipError::Operation::Add));
    return false;
}

bool BinaryStore::memotofile(const Record& row) try {
    const QByteArray content = row.text(memobinname).toLatin1();
    if (!content.startsWith("PK")) {
        if (filename.trimmed().isEmpty())
            return false;
        writeFile(QDir(folder_).filePath(filename), content);
        return true;
    }
    // Two folders keep file.zip itself out of the unpacked files.
    const QTemporaryDir work, unpacked;
    writeFile(work.filePath("file.zip"), content);
    for (const QString& name : extractZip(work.filePath("file.zip"), unpacked.path()))
        writeFile(QDir(folder_).filePath(nameForUnpacked(name)), readFile(unpacked.filePath(name)));
    return true;
} catch (const ZipError& error) {
    notice_(error.notice(ZipError::Operation::Extract));
    return false;
}

// A refused replacement puts '_' before the last point: "report.doc" becomes "report_.doc" and
// "readme" becomes "readme_". The new name also stays in `filename` for the caller. If it is taken
// too, the throw ends memotofile, and files written before it stay.
QString BinaryStore::nameForUnpacked(const QString& name) {
    const QString question = QString("The file %1 already exists. Do you want to replace this file?").arg(name);
    if (!QDir(folder_).exists(name) || questions_.ask(question, "Replace file", true))
        return name;
    const qsizetype point = name.lastIndexOf('.');
    filename = QString(name).insert(point < 0 ? name.size() : point, '_');
    if (QDir(folder_).exists(filename))
        throw ZipError(ZipError::Code::Skipped, filename + " exists too.");
    return filename;
}

QString BinaryStore::filepath(const QString& type) {
    if (sameText(type, u"DOC"))
        return R"(DATA\DOCUMENTS\)";
    return sameText(type, u"XLS") ? R"(DATA\WORKBOOKS\)" : R"(DATA\)";
}

} // namespace ordavo::exchange
