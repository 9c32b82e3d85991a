#pragma once

#include <QStringList>

/// The sources that come with the program, found by name in any case and in any sub-folder.
namespace ordavo::print::sources {

enum class Kind { Layout, Piece, Template };

/// Each spelled as its file is, without the extension.
QStringList names(Kind kind);

/// Throws Error when there is none.
QString text(Kind kind, const QString& name);

/// Reads from this folder instead of the compiled-in copy, so that an author sees a change without a build.
void readFrom(const QString& dataFolder);

} // namespace ordavo::print::sources
