/*
 * Provides the filtering, joining and grouping on which the report rows are built. Rows are
 * matched through a text key that keyOf makes of their fields, and distinct, joined and summed
 * share it, so they agree on what counts as equal. The layout of a result is taken from the first
 * row, so all rows of a list must have the same table, and an empty list gives an empty result.
 */
#include "ordavo/reports/row_sets.h"

#include <QHash>
#include <QSet>

namespace ordavo::reports {
namespace {

/// As many as money has: interest is kept to fractions of a cent.
constexpr int sumDecimals = 4;

QString keyOf(const Record& row, const FieldNames& fields) {
    QString key;
    for (const FieldName field : fields) {
        // The test by ending also covers `jfueltype`, so it can be matched with `fueltype`.
        key += field.ends_with("fueltype") ? row.code(field) : row[field].toString();
        // The mark after each value keeps "ab", "c" apart from "a", "bc".
        key += QChar::Null;
    }
    return key;
}

TablePtr summaryTable(const Table& source, const FieldNames& copied, const std::vector<Sum>& sums) {
    std::vector<Field> fields;
    for (const FieldName name : copied)
        fields.push_back(source.field(name));
    for (const Sum& sum : sums)
        fields.push_back(field::number(std::string(sum.name), sumDecimals));
    return makeTable(source.name(), std::move(fields));
}

} // namespace

Records sorted(Records rows, std::string_view order) {
    sortBy(rows, order);
    return rows;
}

Records filtered(Records rows, const std::function<bool(const Record&)>& wanted) {
    std::erase_if(rows, std::not_fn(wanted));
    return rows;
}

Records distinct(Records rows) {
    if (rows.empty())
        return rows;
    FieldNames fields;
    for (const Field& field : rows.front().table().fields())
        fields.push_back(field.name);
    QSet<QString> seen;
    Records firsts;
    for (Record& row : rows) {
        // The key is built before the row is moved away. Keeping the first of equal rows preserves
        // the order.
        if (const QString key = keyOf(row, fields); !seen.contains(key)) {
            seen.insert(key);
            firsts.push_back(std::move(row));
        }
    }
    return firsts;
}

Records extended(const Records& rows, const std::vector<Field>& fields, const std::function<void(Record&)>& fill) {
    if (rows.empty())
        return {};
    const TablePtr shape = extendTable(rows.front().table(), rows.front().table().name(), fields);
    Records wider;
    for (const Record& row : rows) {
        // The old fields are copied before `fill` runs, so it can read them to work out the new
        // ones.
        wider.emplace_back(shape).assign(row);
        fill(wider.back());
    }
    return wider;
}

Records joined(const Records& left, const FieldNames& leftKeys, const Records& right, const FieldNames& rightKeys) {
    if (left.empty() || right.empty())
        return {};
    const Table& own = left.front().table();
    const Table& other = right.front().table();
    std::vector<Field> added = other.fields();
    // Where both sides have a field of the same name, the left value is kept and the right one is
    // dropped.
    std::erase_if(added, [&](const Field& field) { return own.has(field.name); });
    const TablePtr shape = extendTable(own, own.name(), added);

    QHash<QString, std::vector<const Record*>> partners;
    // The pointers refer to rows of `right`, which must not change while they are in use.
    for (const Record& row : right)
        partners[keyOf(row, rightKeys)].push_back(&row);
    Records rows;
    for (const Record& row : left) {
        // A left row without a partner gets an empty list here and so yields no row.
        for (const Record* partner : partners[keyOf(row, leftKeys)]) {
            std::vector<Value> values;
            values.reserve(shape->fields().size());
            // Values are placed by position: first the left fields in table order, then the added
            // ones in the order in which the shape was extended.
            for (int index = 0; index < std::ssize(own.fields()); ++index)
                values.push_back(row.at(index));
            for (const Field& field : added)
                values.push_back((*partner)[field.name]);
            rows.emplace_back(shape, std::move(values), 0);
        }
    }
    return rows;
}

Records summed(const Records& rows, const FieldNames& keys, const std::vector<Sum>& sums, const FieldNames& carried) {
    if (rows.empty())
        return {};
    FieldNames copied = keys;
    copied.insert(copied.end(), carried.begin(), carried.end());
    const TablePtr shape = summaryTable(rows.front().table(), copied, sums);

    Records groups;
    QHash<QString, std::size_t> places;
    for (const Record& row : rows) {
        const QString key = keyOf(row, keys);
        // The place is kept as an index because the groups may move in memory as the list grows.
        if (!places.contains(key)) {
            places.insert(key, groups.size());
            groups.emplace_back(shape);
        }
        Record& group = groups[places[key]];
        // Set again for every row, so the last row of the group decides the carried fields.
        for (const FieldName field : copied)
            group.set(field, row[field]);
        // A sum of `atotmiles` less `totmiles` adds 200 for a row with 1200 and 1000. Without a
        // `less` field nothing is deducted.
        for (const Sum& sum : sums)
            group.add(sum.name, row.number(sum.field) - (sum.less.empty() ? Decimal() : row.number(sum.less)));
    }
    std::vector<SortKey> order;
    for (const FieldName key : keys)
        order.push_back({std::string(key)});
    // Until here the groups stand in the order in which their keys first occurred.
    sortBy(groups, order);
    return groups;
}

} // namespace ordavo::reports
