#pragma once

#include <QStringList>

#include <vector>

namespace ordavo::print {

/// One statement of a source: a line with those that continue it. A blank line is kept as an empty one.
struct Line {
    QString text;
    QString place;

    /// "table" for "@table v_odom"; nothing for a line that does not begin with @.
    QString directive() const;
    /// What follows the directive.
    QString rest() const;
};

/// The statements of a source, without comments and with each `@use` replaced by its piece. Throws Error.
std::vector<Line> linesOf(const QString& name, const QString& source);

/// The trimmed texts between bars.
QStringList cellsOf(const QString& text);

/// The bullet or number with which a paragraph begins, if any: "-", "12.", "b.".
QString listMarker(const QString& text);

/// Whether the directive only styles the text after it.
bool isStyleDirective(const QString& directive);

} // namespace ordavo::print
