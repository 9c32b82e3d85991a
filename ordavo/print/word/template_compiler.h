#pragma once

#include <QMap>
#include <QString>

namespace ordavo::print {

/// What an agency gets to edit: an RTF document with bookmarks, and what fills each of them.
struct CompiledTemplate {
    QByteArray rtf;
    QMap<QString, QString> definitions;
};

/// Throws Error, naming the line.
CompiledTemplate compileTemplate(const QString& name, const QString& source);

} // namespace ordavo::print
