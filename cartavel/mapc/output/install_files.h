#pragma once

#include <QStringList>

#include <map>

namespace cartavel::mapc {

/// Contents by file name.
using Files = std::map<QString, QByteArray>;

/// Puts the files into the folder, making it if need be, and removes the `stale` ones. Nothing there is touched until
/// all the new files are whole. Throws `CompileError`.
void installFiles(const Files& files, const QString& folder, const QStringList& stale = {});

} // namespace cartavel::mapc
