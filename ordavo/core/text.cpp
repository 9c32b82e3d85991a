#include "ordavo/core/text.h"

#include <QUuid>

namespace ordavo {

QString normalized(const QString& text) {
    return text.trimmed().toUpper();
}

bool sameText(QStringView left, QStringView right) {
    return left.trimmed().compare(right.trimmed(), Qt::CaseInsensitive) == 0;
}

QString properCase(const QString& text) {
    QString proper = text.toLower();
    bool startsWord = true;
    for (QChar& symbol : proper) {
        if (startsWord)
            symbol = symbol.toUpper();
        startsWord = symbol.isSpace();
    }
    return proper;
}

QString createguid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace ordavo
