#include "ordavo/survey/unit_order.h"

namespace ordavo::survey {
namespace {

QStringView withoutPadding(QStringView unit) {
    unit = unit.trimmed();
    while (unit.startsWith(u'0'))
        unit = unit.sliced(1);
    return unit;
}

int compareUnits(const QString& leftUnit, const QString& rightUnit) {
    const QStringView left = withoutPadding(leftUnit);
    const QStringView right = withoutPadding(rightUnit);
    return left.size() != right.size() ? int(left.size() - right.size()) : left.compare(right);
}

int compareUnits(const Value& left, const Value& right) {
    return compareUnits(left.text(), right.text());
}

} // namespace

RowOrder orderWithPaddedUnits(const Table& table, std::string_view fields) {
    std::vector<int> keys;
    for (const SortKey& key : parseOrder(fields))
        keys.push_back(table.indexOf(key.field));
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
