#pragma once

#include "cartavel/mapdata/codec/bytes.h"

#include <QString>

#include <optional>

class QIODevice;

namespace cartavel {

QString TrimTrailingSpaces(QString text);
/// "ST MARY'S" becomes "St Mary's" and "O'NEILL" "O'Neill".
QString MixCase(QString text);

/// The text of a field in the Windows Western code page, up to its first zero byte.
QString ToWideText(Bytes field);
/// A zero-filled field of `fieldBytes` in that code page; a longer text is cut.
QByteArray toNarrowField(QStringView text, int fieldBytes);

/// Hands a text to an automation caller, who gets one blank in place of an empty text. The holder may be null.
void SetBstrOut(QString* holder, const QString& text);

/// The next line, of any length, up to its first carriage return or line feed; nothing at the end of the file.
std::optional<QString> ReadTextLine(QIODevice& file);
/// The number that the text begins with, to seven decimals; 0 when it begins with none.
double ParseDecimal(QStringView text);

} // namespace cartavel
