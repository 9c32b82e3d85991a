/*
 * Translates between the older and the current code of a jurisdiction through one map, which is
 * searched in both directions.
 */
#include "ordavo/core/jurisdiction_codes.h"

#include "ordavo/core/text.h"

#include <QMap>

#include <algorithm>

namespace ordavo {
namespace {

const QMap<QString, QString>& standardByOlder() {
    static const QMap<QString, QString> codes{{"PQ", "QC"}, {"NF", "NL"}, {"YK", "YT"}};
    return codes;
}

} // namespace

// "PQ" is a key and gives "QC". "QC" is none, so the search by value gives "PQ". "NV" fails both
// and gives an empty text.
QString otherCode(const QString& code) {
    return standardByOlder().value(normalized(code), standardByOlder().key(normalized(code)));
}

bool isJurisdictionCode(QStringView code) {
    return code.size() == 2 && std::ranges::all_of(code, [](QChar letter) { return letter >= 'A' && letter <= 'Z'; });
}

QString standardCode(const QString& code) {
    return standardByOlder().value(normalized(code), normalized(code));
}

} // namespace ordavo
