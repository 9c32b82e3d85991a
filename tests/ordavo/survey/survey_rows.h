/*
 * Stores rows for the audit in the context and turns records into bar-separated text that tests
 * can compare.
 */
#pragma once

#include "ordavo/core/context.h"
#include "ordavo/store/store.h"

#include <QStringList>

namespace ordavo::survey {

/// Stores a row of the current audit.
inline Record addRow(Store& store, const Context& context, std::string_view table, Assignments values) {
    Record row = Store::create(table, values);
    // Set after the given values, so the current audit's id wins over one among them.
    row.set("taxpayerid", context.gauditid);
    store.save(row);
    return row;
}

/// Each row as "TX|1234".
inline QStringList shown(const Records& rows, std::initializer_list<FieldName> fields) {
    QStringList lines;
    for (const Record& row : rows) {
        QStringList cells;
        for (const FieldName field : fields)
            cells << row[field].toString();
        // An empty field keeps its bar, as in "NM|100|0|".
        lines << cells.join('|');
    }
    return lines;
}

} // namespace ordavo::survey
