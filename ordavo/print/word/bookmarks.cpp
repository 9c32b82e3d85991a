/*
 * Turns a template's expressions into named bookmark definitions that can be evaluated on their
 * own. A definition starts with a letter for its kind and carries the assignments of the variables
 * it needs, so these must be defined before the bookmark is added.
 */
#include "ordavo/print/word/bookmarks.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <ranges>

namespace ordavo::print {
namespace {

// Word processors take 40 characters for a bookmark's name.
constexpr int longestStem = 28;
// A stem of 28, "_" and 6 digits make 35 characters, which leaves five for an ending such as "_2".
constexpr int hashDigits = 6;

QString oneLine(QString expression) {
    return expression.replace('\n', ' ');
}

QString nameFor(const QString& expression, const QString& tablefield) {
    static const QRegularExpression unfit("[^a-z0-9_]+");
    static const QRegularExpression ragged("^[^a-z]+|_+$");
    // "v_taxpayer.name" becomes "name". The ragged ends go last, because the cut can leave an
    // underscore at the end.
    const QString stem =
        expression.toLower().replace(unfit, "_").remove("v_taxpayer_").left(longestStem).remove(ragged);
    const QByteArray hash = QCryptographicHash::hash(tablefield.toUtf8(), QCryptographicHash::Md5).toHex();
    return (stem.isEmpty() ? "value" : stem) + '_' + hash.left(hashDigits);
}

} // namespace

QString Bookmarks::tablefield(const QString& expression, const QString& format) const {
    QString assignments;
    // Going backwards finds indirect uses: when the expression reads b and b reads an earlier a,
    // b's assignment is already there when a is tried, and a is put before it.
    for (const Definition& variable : variables_ | std::views::reverse) {
        const QRegularExpression use("\\b" + variable.name + "\\b", QRegularExpression::CaseInsensitiveOption);
        if ((assignments + expression).contains(use))
            assignments.prepend(variable.name + " = " + oneLine(variable.value.source()) + "\r\n");
    }
    // Without variables, x becomes "Cx", or "Tx" with the format on a second line.
    if (assignments.isEmpty())
        return format.isEmpty() ? 'C' + expression : 'T' + expression + "\r\n" + format;
    const QString result =
        format.isEmpty() ? expression : QString("transform(%1, %2)").arg(expression, quotedText(format));
    return 'P' + assignments + "cretval = " + result;
}

QString Bookmarks::add(const QString& expression, const Format& format) {
    const QString definition = tablefield(oneLine(expression), format.source());
    const QString first = nameFor(expression, definition);
    // A document can hold a name only once.
    QString name = first;
    for (int use = 2; definitions_.contains(name); ++use)
        name = first + '_' + QString::number(use);
    definitions_.insert(name, definition);
    return name;
}

} // namespace ordavo::print
