#pragma once

#include <QString>

namespace ordavo {

/// The folders of one installation's data.
class Paths {
public:
    explicit Paths(const QString& home);

    /// $ORDAVO_HOME, else Ordavo's folder among the user's application data.
    static QString defaultHome();

    QString home() const { return home_; }
    QString data() const { return resolve("DATA"); }
    QString database() const { return resolve("DATA/ordavo.sqlite"); }
    QString exports() const { return resolve("DATA/EXPORT"); }
    QString transfer() const { return resolve("DATA/TRANSFER"); }
    QString documents() const { return resolve("DATA/DOCUMENTS"); }
    QString workbooks() const { return resolve("DATA/WORKBOOKS"); }
    QString templates() const { return resolve("DATA/templates/word_reports"); }

    /// Makes the folders that are missing, for their owner alone. Throws Error.
    void create() const;

    /// A path as typed, with either separator, from the home folder unless it is absolute. Each step takes the
    /// spelling of an entry that exists in another case.
    QString resolve(const QString& path) const;

    /// Whether the text names a file and no folder, so that it cannot lead anywhere else.
    static bool isBareName(const QString& name);
    /// A name from data, such as a carrier's, with whatever a file name cannot hold replaced.
    static QString safeName(const QString& name);

private:
    QString home_;
};

} // namespace ordavo
