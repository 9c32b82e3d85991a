/*
 * Works out the text of a bookmark from its stored definition and the print data. The first
 * character chooses the way: an expression, an expression with a format, a quoted text or a small
 * program; anything else is returned as it stands. A separate helper splits a list of bookmark
 * names.
 */
#include "ordavo/print/word/definitions.h"

#include "ordavo/core/error.h"
#include "ordavo/print/expression/expression.h"
#include "ordavo/print/expression/format.h"

#include <QRegularExpression>

namespace ordavo::print {
namespace {

/// Tabs stay: they lay out the lines of a table.
QString withoutOuterBlanks(QString text) {
    static const QRegularExpression outerBlanks(R"(\A +| +\z)");
    return text.remove(outerBlanks);
}

Value programResult(const QStringList& lines, PrintData data) {
    // The name ends at the first "=", so any later one belongs to the expression.
    static const QRegularExpression assignment(R"(^(\w+)\s*=(.*)$)");
    // Set beforehand, so that a program which never assigns it gives an empty text.
    data.set("cretval", "");
    const Scope scope(data);
    QList<bool> branches; // Whether each open IF is in the branch that runs.
    for (const QString& written : lines) {
        const QString line = written.trimmed();
        const QString word = line.section(' ', 0, 0).toUpper();
        const bool runs = !branches.contains(false);
        if (word == "IF") {
            // Within a skipped branch the condition is not evaluated at all.
            branches.append(runs && Expression(line.mid(word.size())).holds(scope));
        } else if (word == "ELSE" && !branches.isEmpty()) {
            // Flipping is harmless inside a skipped branch, since the outer false still keeps
            // every line from running.
            branches.last() = !branches.last();
        } else if (word == "ENDIF" && !branches.isEmpty()) {
            branches.removeLast();
        } else if (const auto match = assignment.match(line); match.hasMatch()) {
            if (runs)
                data.set(match.captured(1), Expression(match.captured(2))(scope));
        } else if (!line.isEmpty() && !line.startsWith('*')) {
            // Reached in skipped branches too, and by an ELSE or ENDIF without an open IF.
            throw Error(QString("The line \"%1\" cannot be run.").arg(line));
        }
    }
    return *data.variable("cretval");
}

} // namespace

QString bookmarkValue(const QString& tablefield, const PrintData& data) {
    QString stored = tablefield.trimmed();
    const QString kind = stored.left(1).toUpper(), definition = stored.mid(1);
    const QStringList lines = definition.split('\n');
    if (kind == "C" || kind == "E")
        return withoutOuterBlanks(Expression(definition)(Scope(data)).toString());
    // With any other number of lines the definition falls through and is returned whole. Blanks
    // that the format writes are kept.
    if (kind == "T" && lines.size() == 2)
        return Format(lines[1])(Expression(lines[0])(Scope(data)));
    if (kind == "\"" || kind == "'")
        return definition.trimmed();
    if (kind == "P")
        return withoutOuterBlanks(programResult(lines, data).toString());
    return stored;
}

QStringList bookmarkNames(const QString& bookmarklist) {
    // Unquoted names are folded to capitals, so "city, City," gives CITY once; a quote anywhere
    // keeps the whole list's case.
    QString list = bookmarklist.contains('"') ? bookmarklist : bookmarklist.toUpper();
    QStringList names;
    for (const QString& name : list.remove('"').split(','))
        names.append(name.trimmed());
    names.removeAll({});
    names.removeDuplicates();
    return names;
}

} // namespace ordavo::print
