/*
 * Reads whole files, as bytes or as lines of text, and tells whether a name can serve as a file
 * name.
 */
#include "ordavo/exchange/files.h"

#include "ordavo/core/error.h"
#include "ordavo/core/paths.h"
#include "ordavo/store/dbf/format.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace ordavo::exchange {

QByteArray readFile(const QString& path) {
    QFile file(path);
    QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Covers a failed open as well as a read that breaks off partway.
    if (file.error() != QFile::NoError)
        throw Error(QString("The file %1 cannot be read: %2.").arg(path, file.errorString()));
    return bytes;
}

QStringList readLines(const QString& path, bool* endsInLineEnd) {
    static const QRegularExpression lineEnd("\r\n|\n|\r");
    constexpr char16_t endOfTextMark = 0x1A;

    const QByteArray bytes = readFile(path);
    QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8),
                           QStringConverter::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        text = dbf::decodeText(bytes, dbf::Dialect::Plain);
    // Splitting "a\nb\n" gives "a", "b" and an empty rest, which marks the last line end and is
    // dropped below; an empty file gives that rest alone, hence no lines.
    QStringList lines = text.remove(QChar(endOfTextMark)).split(lineEnd);
    if (endsInLineEnd)
        *endsInLineEnd = lines.last().isEmpty();
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool isFileName(const QString& name) {
    return Paths::isBareName(name) && Paths::safeName(name) == name.trimmed();
}

} // namespace ordavo::exchange
