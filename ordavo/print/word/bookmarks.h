#pragma once

#include "ordavo/print/markup/markup.h"

#include <QMap>

namespace ordavo::print {

/// Names and defines the bookmarks of a template that is being compiled. All templates share one table of
/// definitions, so a name is made from its definition: the same name always means the same thing.
class Bookmarks {
public:
    /// A variable that later bookmarks may read.
    void define(const Definition& definition) { variables_.push_back(definition); }
    /// Gives the name of a new bookmark.
    QString add(const QString& expression, const Format& format);

    /// Each bookmark's `tablefield`.
    const QMap<QString, QString>& definitions() const { return definitions_; }

private:
    QString tablefield(const QString& expression, const QString& format) const;

    std::vector<Definition> variables_;
    QMap<QString, QString> definitions_;
};

} // namespace ordavo::print
