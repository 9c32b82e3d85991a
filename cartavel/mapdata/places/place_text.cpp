/*
 * Turns typed place text into the forms that searches and indexes use. ParseLocationText works
 * from the end backwards: takeZip cuts off a zip or postal code, then a two-letter jurisdiction
 * code is sought at the new end, and what is left is the city. NormalizePlaceName evens out a
 * name's spelling, and SquashPlaceText makes the looser form for index keys.
 */
#include "cartavel/mapdata/places/place_text.h"

#include "cartavel/mapdata/codec/text.h"
#include "cartavel/mapdata/jurisdictions.h"
#include "cartavel/mapdata/places/postal_code.h"

#include <QHash>
#include <QStringList>

namespace cartavel {
namespace {

constexpr int maxWords = 11;
constexpr int codeLength = 2;

QString fullWord(const QString& word) {
    static const QHash<QString, QString> fullWords{
        {"BCH", "BEACH"},   {"CTR", "CENTER"},   {"CTY", "CITY"},     {"E", "EAST"},        {"FT", "FORT"},
        {"GRT", "GREAT"},   {"GR", "GREAT"},     {"HTS", "HEIGHTS"},  {"HGHTS", "HEIGHTS"}, {"IS", "ISLAND"},
        {"ISLD", "ISLAND"}, {"JCT", "JUNCTION"}, {"MT", "MOUNT"},     {"M", "MOUNT"},       {"MNT", "MOUNT"},
        {"N", "NORTH"},     {"PT", "PORT"},      {"ST", "SAINT"},     {"STE", "SAINTE"},    {"S", "SOUTH"},
        {"SPR", "SPRING"},  {"SPGS", "SPRING"},  {"SPRGS", "SPRING"}, {"W", "WEST"},        {"VLY", "VALLEY"},
        {"VLG", "VILLAGE"}, {"MTN", "MOUNTAIN"}};
    return fullWords.value(word, word);
}

/// Where a Canadian postal code begins: one character before the first letter and digit that stand side by side.
std::optional<qsizetype> postalCodeStart(const QString& text) {
    // In "OTTAWA K1A 0B1" the first pair is K1 at 7, so the result is 6, the blank before it,
    // which trimming removes later. For a pair such as 1A, the step back takes in the character
    // before the digit.
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if ((text[i].isDigit() && isPostalLetter(text[i + 1])) || (isPostalLetter(text[i]) && text[i + 1].isDigit()))
            return std::max<qsizetype>(i - 1, 0);
    return {};
}

/// Moves the zip or postal code from the end of `text` into the result.
void takeZip(QString& text, LocationText& parsed) {
    // The postal code must be tried first: the loop below would take characters only from the end
    // of "K1A 0B1" and stop at the B.
    if (const auto start = postalCodeStart(text)) {
        parsed.zip = NormalizePostalText(text.mid(*start));
        parsed.postal = true;
        text.truncate(*start);
        return;
    }
    qsizetype start = text.size();
    while (start > 0 && isZipCharacter(text.at(start - 1)))
        --start;
    if (start == 0 || text.size() - start > 1)
        parsed.zip = text.mid(start);
    // "DALLAS 75201-1234" counts as postal, but a zip that is the whole text does not.
    parsed.postal = start > 0 && (parsed.zip.contains(u'-') || parsed.zip.size() > zipDigits);
    text.truncate(start);
}

bool isSeparator(QChar character) {
    return character == u' ' || character == u',';
}

} // namespace

bool isZipCharacter(QChar character) {
    return (character >= u'0' && character <= u'9') || character == u'#' || character == u'-';
}

QString NormalizePlaceName(const QString& name) {
    QString text = TrimTrailingSpaces(name.toUpper());
    // Hyphens and full stops become blanks before the split, so "MT.VERNON" gives the word MT,
    // which fullWord can match.
    text.replace(u'-', u' ').replace(u'.', u' ').replace(u'`', u'\'');
    QStringList words = text.split(u' ', Qt::SkipEmptyParts).mid(0, maxWords);
    for (QString& word : words)
        word = fullWord(word);
    return words.join(u' ');
}

QString SquashPlaceText(QStringView name) {
    QString kept;
    // Blanks stay until the end, so letters doubled across a blank survive: "FORT TOWN" becomes
    // "FORTTOWN". Skipped marks do not part a pair, so "O'O" becomes "O".
    for (const QChar character : name)
        if (!kept.endsWith(character) && character != u'-' && character != u',' && character != u'\'')
            kept += character;
    return kept.remove(u' ');
}

std::optional<LocationText> ParseLocationText(const QString& text) {
    if (text.size() < 2)
        return {};
    LocationText parsed;
    QString rest = text.toUpper().replace(u'*', u' ').trimmed();
    takeZip(rest, parsed);
    rest = TrimTrailingSpaces(rest);

    const bool lastWordIsShort =
        rest.size() == codeLength || (rest.size() > codeLength && isSeparator(rest.at(rest.size() - codeLength - 1)));
    const int jurisdiction = lastWordIsShort ? GetStateNo(rest.right(codeLength)) : 0;
    if (jurisdiction == 0) {
        parsed.city = TrimTrailingSpaces(rest.remove(u','));
        return parsed;
    }
    parsed.jurisdiction = rest.right(codeLength);
    rest.chop(codeLength);
    // A Canadian code alone does not make the text postal; a city before it does.
    parsed.postal |= !rest.isEmpty() && isCanadian(jurisdiction);
    while (!rest.isEmpty() && isSeparator(rest.back()))
        rest.chop(1);
    parsed.city = rest;
    return parsed;
}

} // namespace cartavel
