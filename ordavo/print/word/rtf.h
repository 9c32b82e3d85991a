#pragma once

#include <QMap>
#include <QString>

namespace ordavo::print {

/// The text as RTF: nothing in it can act as a control word.
QByteArray rtfText(const QString& text);

/// Replaces the text of each bookmark, keeping its formatting, and ticks the check-box form field NAME when
/// "CBX_NAME" is "Yes". The keys are in upper case. Names that the document lacks are passed over. Throws Error for
/// anything but RTF, and for RTF whose braces do not balance, as in a file cut short, which it names by `name`.
QByteArray fillBookmarks(const QByteArray& rtf, const QMap<QString, QString>& values, const QString& name);

} // namespace ordavo::print
