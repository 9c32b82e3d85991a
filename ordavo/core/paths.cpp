/*
 * Turns names and typed paths into absolute ones, makes the data folders and fits texts for use as
 * file names. The folder getters and create go through resolve, so a folder that exists in another
 * case is used again and not made twice.
 */
#include "ordavo/core/paths.h"

#include "ordavo/core/error.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace ordavo {
namespace {

QString spellingIn(const QDir& folder, const QString& name) {
    // The exact spelling wins over one in another case. A name that matches nothing is returned as
    // asked, so that create can make it.
    if (folder.exists(name))
        return name;
    for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

} // namespace

Paths::Paths(const QString& home) : home_(QDir(home).absolutePath()) {}

QString Paths::defaultHome() {
    const QString chosen = qEnvironmentVariable("ORDAVO_HOME");
    return chosen.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/ordavo"
                            : chosen;
}

void Paths::create() const {
    for (const QString& folder : {data(), exports(), transfer(), documents(), workbooks(), templates()}) {
        if (QFileInfo(folder).isDir())
            continue;
        if (!QDir().mkpath(folder))
            throw Error(QString("The folder %1 cannot be made. Is its place read-only?").arg(folder));
        // Reached only for a folder made just now; one that was there keeps its permissions.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

QString Paths::resolve(const QString& path) const {
    QString wanted = QDir::cleanPath(QDir(home_).filePath(path.trimmed().replace('\\', '/')));
    if (QFileInfo::exists(wanted))
        return wanted;
    QString found = QDir::rootPath();
    // Goes step by step, since each spelling is looked up in the folder found so far:
    // "data/export" becomes DATA, then EXPORT.
    for (const QString& step : wanted.mid(found.size()).split('/', Qt::SkipEmptyParts))
        found = QDir(found).filePath(spellingIn(QDir(found), step));
    return found;
}

bool Paths::isBareName(const QString& name) {
    static const QRegularExpression leadsElsewhere(R"([/\\:\x00-\x1f]|^\s*\.{0,2}\s*$)");
    return !name.contains(leadsElsewhere);
}

QString Paths::safeName(const QString& name) {
    // "A/B: Co" becomes "A_B_ Co", and a leading dot is replaced too, so ".x" becomes "_x".
    static const QRegularExpression unfit(R"([/\\:*?"<>|\x00-\x1f]|^\.)");
    return name.trimmed().replace(unfit, "_");
}

} // namespace ordavo
