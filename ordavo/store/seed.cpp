/*
 * Turns a tab-separated text file into records, parsing each cell by the kind of its field. One
 * cell that does not parse ends the whole read with an exception.
 */
#include "ordavo/store/seed.h"

#include "ordavo/store/store.h"

#include <QFile>

namespace ordavo {

Records readSeedRows(const QString& path, std::string_view table) {
    QFile file(path);
    if (!file.open(QFile::ReadOnly | QFile::Text))
        return {};
    Records rows;
    QStringList fields;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith('#'))
            continue;
        if (fields.isEmpty()) {
            fields = line.split('\t');
            continue;
        }
        const QStringList cells = line.split('\t');
        Record& row = rows.emplace_back(Store::create(table));
        for (qsizetype column = 0; column < fields.size(); ++column) {
            const Field& field = row.table().field(fields[column].toStdString());
            // A line with fewer cells than there are named fields gives empty text for the rest,
            // which is parsed like any other; surplus cells are ignored.
            const auto value = Value::parse(cells.value(column).replace("\\n", "\n"), field.kind);
            if (!value)
                throw std::logic_error((path + " has a bad value in the line: " + line).toStdString());
            row.set(field.name, *value);
        }
    }
    return rows;
}

} // namespace ordavo
