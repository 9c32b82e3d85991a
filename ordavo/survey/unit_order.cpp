/*
 * Compares records field by field with unit numbers treated as if padded with zeros, without
 * changing the stored text. The same unit comparison serves a predicate for records in memory and
 * the order of a cursor, so both place units alike.
 */
#include "ordavo/survey/unit_order.h"

namespace ordavo::survey {
namespace {

/// As the two units compare trimmed and padded on the left with zeros to ten characters, the most a unit has.
int comparePaddedUnits(QStringView left, QStringView right) {
    constexpr qsizetype paddedLength = 10;
    left = left.trimmed();
    right = right.trimmed();
    // Units longer than ten characters are not cut; the shorter one is padded to match. "9" and
    // "10" first differ at the ninth place, 0 against 1, so 9 comes first.
    const qsizetype length = std::max({paddedLength, left.size(), right.size()});
    const auto padded = [length](QStringView unit, qsizetype at) {
        const qsizetype padding = length - unit.size();
        return at < padding ? QChar(u'0') : unit[at - padding];
    };
    for (qsizetype at = 0; at < length; ++at) {
        if (padded(left, at) != padded(right, at))
            return padded(left, at) < padded(right, at) ? -1 : 1;
    }
    return 0;
}

int compareUnits(const Value& left, const Value& right) {
    return comparePaddedUnits(left.text(), right.text());
}

} // namespace

RowOrder orderWithPaddedUnits(const Table& table, std::string_view fields) {
    std::vector<int> keys;
    for (const SortKey& key : parseOrder(fields))
        keys.push_back(table.indexOf(key.field));
    // The column positions are looked up once and held by value, so the records compared must have
    // the columns of `table`. Records equal in all fields give false both ways, as sorting
    // requires.
    return [keys, unit = table.indexOf("unitno")](const Record& left, const Record& right) {
        for (const int key : keys) {
            const int difference =
                key == unit ? compareUnits(left.at(key), right.at(key)) : compare(left.at(key), right.at(key));
            if (difference != 0)
                return difference < 0;
        }
        return false;
    };
}

void orderWithPaddedUnits(Cursor& rows, std::string_view fields) {
    rows.setOrder(fields, {"unitno", [](const Value& left, const Value& right) { return compareUnits(left, right); }});
}

} // namespace ordavo::survey
