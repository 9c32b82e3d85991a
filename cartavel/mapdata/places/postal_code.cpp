/*
 * Converts Canadian postal codes between text and a packed number, and formats zips and postal
 * codes for display. Letters and digits alternate, each position with a fixed weight, so packed
 * numbers sort as the codes do and codes that share a beginning form one unbroken range.
 */
#include "cartavel/mapdata/places/postal_code.h"

#include "cartavel/mapdata/jurisdictions.h"
#include "cartavel/mapdata/places/location_record.h"

#include <array>

namespace cartavel {
namespace {

constexpr QStringView postalLetters = u"ABCEGHJKLMNPRSTVWXYZ";
constexpr QStringView digits = u"0123456789";
/// What each of the six characters is worth; letters and digits take turns.
constexpr std::array weights{400'000, 40'000, codesPerSortationArea, 200, 10, 1};
constexpr int codeLength = int(weights.size());
constexpr int areaLength = 3;
constexpr int codeCount = 8'000'000;
/// A zip that is never shown.
constexpr int hiddenZip = 100'000;

QStringView symbolsAt(int position) {
    return position % 2 == 0 ? postalLetters : digits;
}

bool hasSeparator(const QString& text) {
    return text.size() > areaLength && (text[areaLength] == u'-' || text[areaLength] == u' ');
}

} // namespace

bool isPostalLetter(QChar character) {
    return postalLetters.contains(character);
}

// "K1A 0B1" gives 7 * 400,000 + 1 * 40,000 + 0 + 0 + 1 * 10 + 1 = 2,840,011. Characters from the
// first misfit on add nothing: "K1A###" gives 2,840,000, the same as K1A0A0.
int PackPostalCode(const QString& text) {
    if (text.size() < codeLength)
        return -1;
    QString characters = text.toUpper();
    if (characters.size() > codeLength && hasSeparator(characters))
        characters.remove(areaLength, 1);
    int code = 0;
    for (int i = 0; i < codeLength; ++i) {
        const int value = int(symbolsAt(i).indexOf(characters.at(i)));
        if (value < 0)
            break;
        code += value * weights[i];
    }
    return code;
}

QString UnpackPostalCode(int code) {
    QString text;
    if (code < 0 || code >= codeCount)
        return text;
    for (int i = 0; i < codeLength; ++i) {
        // The range check above keeps the first quotient below 20, the number of letters, and each
        // remainder keeps the next quotient within its own symbols.
        text += symbolsAt(i)[code / weights[i]];
        code %= weights[i];
    }
    return text;
}

QString NormalizePostalText(const QString& text) {
    QString trimmed = text.trimmed();
    // A separator with nothing behind it stays: "K1A-" is unchanged, while "K1A-0" becomes "K1A0".
    if (trimmed.size() > areaLength + 1 && hasSeparator(trimmed))
        trimmed.remove(areaLength, 1);
    return trimmed;
}

QString formatPostalCode(int jurisdiction, int zip, int postalForm, bool canadianFileOpen) {
    QString noZip = "     ";
    if (jurisdiction == mexico)
        return {};
    if (zip == hiddenZip)
        return noZip;
    if (!isCanadian(jurisdiction)) {
        if (zip == severalZips)
            return "#####";
        return zip == 0 ? noZip : QString::asprintf("%05d", zip);
    }
    if (zip == severalZips)
        return "###-###";
    // 0 is the area A0A too, which only a place of the Canadian file can say it means.
    if (zip == 0 && postalForm == automaticPostalForm)
        return noZip;
    if (!canadianFileOpen)
        return QString(codeLength, u' ');
    const QString code = UnpackPostalCode(zip);
    if (code.isEmpty())
        return noZip;
    // In the automatic form 2,840,000, a multiple of 2000, shows as K1A-### and 2,840,011 as
    // K1A-0B1. Another form below districtPostalForm shows the first as K1A-0A0.
    const bool districtOnly =
        postalForm >= districtPostalForm || (postalForm == automaticPostalForm && zip % codesPerSortationArea == 0);
    return code.left(areaLength) + "-" + (districtOnly ? "###" : code.mid(areaLength));
}

} // namespace cartavel
