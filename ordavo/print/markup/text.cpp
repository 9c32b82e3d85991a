/*
 * Splits running text into spans at its marks, so that "a **b** c" becomes "a ", a bold "b" and "
 * c".
 */
#include "ordavo/print/markup/text.h"

#include "ordavo/core/error.h"

#include <QRegularExpression>

namespace ordavo::print {

Text parseText(const QString& source) {
    // A colon within quotes belongs to the value; the first one outside them begins the format.
    // The lone brace comes last, so it matches only where no whole {value} does, and then throws.
    // A backslash makes the punctuation mark after it plain text.
    static const QRegularExpression mark(
        R"(\{((?:"[^"]*"|'[^']*'|[^{}:"'])*)(?::([^{}]*))?\}|\*\*|~|\[[ x]\]|\\[^\w\s]|[{}])");
    Text text;
    bool bold = false, italic = false;
    const auto addWords = [&](const QString& words) {
        if (!words.isEmpty())
            text.push_back({.words = words, .bold = bold, .italic = italic});
    };
    qsizetype done = 0;
    for (const auto& match : mark.globalMatch(source)) {
        addWords(source.mid(done, match.capturedStart() - done));
        done = match.capturedEnd();
        const QString found = match.captured();
        if (found == "**")
            bold = !bold;
        else if (found == "~")
            italic = !italic;
        else if (found.startsWith('['))
            addWords(found == "[x]" ? tickedBox : emptyBox);
        else if (found.startsWith('\\'))
            addWords(found.mid(1));
        else if (found.size() == 1)
            throw Error("A brace has no partner.");
        else
            text.push_back({{}, Expression(match.captured(1)), Format(match.captured(2)), bold, italic});
    }
    // Bold or italic still open here simply ends with the text.
    addWords(source.mid(done));
    return text;
}

QString plainText(const Text& text, const Scope& scope) {
    QString plain;
    for (const Span& span : text)
        plain += span.textIn(scope);
    return plain;
}

} // namespace ordavo::print
