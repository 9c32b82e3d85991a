/*
 * Loads input files whole, plain or gzipped, and offers the text handling that their readers
 * share: JSON parsing, CSV splitting and reduction to the map's alphabet. Failures become
 * exceptions that the readers can complete with a file and line.
 */
#include "cartavel/mapc/input/source_file.h"

#include "cartavel/mapc/map_content.h"
#include "cartavel/mapdata/codec/packed_name.h"

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>

#include <zlib.h>

#include <memory>

namespace cartavel::mapc {

QByteArray readSource(const QString& path) {
    // zlib passes a file that is not gzipped through unchanged, so one path serves both. The
    // pointer closes the file on a throw too.
    const std::unique_ptr<gzFile_s, int (*)(gzFile)> file(gzopen(QFile::encodeName(path).constData(), "rb"), gzclose);
    if (!file)
        throw CompileError(QString("Cannot open %1.").arg(path));

    QByteArray bytes;
    std::array<char, 65536> block;
    for (int count; (count = gzread(file.get(), block.data(), block.size())) > 0;)
        bytes.append(block.data(), count);
    int status = Z_OK;
    // The loop ends both at the end of the file and on an error, and only this tells them apart.
    // The text belongs to the open file, so it must be used before closing.
    const char* reason = gzerror(file.get(), &status);
    if (status != Z_OK)
        throw CompileError(QString("Cannot read %1.").arg(reason));
    return bytes;
}

QJsonObject readJsonSource(const QString& path) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(readSource(path), &error);
    if (document.isNull())
        throw CompileError(
            QString("%1 is not JSON: %2 at byte %3.").arg(path, error.errorString(), QString::number(error.offset)));
    return document.object();
}

QStringList splitFields(const QString& line) {
    // Each match must start where the last one ended, so the scan stops at the first malformed
    // field. The comma added to the line lets the last field end like the others.
    static const QRegularExpression field(R"re(\G(?:"((?:[^"]|"")*)"|([^",]*)),)re");
    QStringList fields;
    qsizetype end = 0;
    for (const QRegularExpressionMatch& match : field.globalMatch(line + ',')) {
        // Only one of the two groups takes part in a match, and the other is empty.
        fields << (match.captured(1).replace("\"\"", "\"") + match.captured(2)).trimmed();
        end = match.capturedEnd();
    }
    // A complete scan ends just past the added comma. For a,b"c it stops at 2 of 5 characters.
    if (end <= line.size())
        throw CompileError("a quote is misplaced");
    return fields;
}

QString transliterated(const QString& text) {
    QString symbols;
    // Decomposition splits "è" into a letter and a mark; the mark is dropped, while other unknown
    // characters become spaces that are merged at the end.
    for (const QChar character : text.normalized(QString::NormalizationForm_KD).toUpper()) {
        if (packedSymbol(character) >= 0)
            symbols += character;
        else if (QStringView(u"`‘’").contains(character))
            symbols += '\'';
        else if (!character.isMark())
            symbols += ' ';
    }
    return symbols.simplified();
}

} // namespace cartavel::mapc
