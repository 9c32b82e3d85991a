/*
 * Gathers the rows of a choice, filters and sorts them once on construction, and later cuts them
 * into parts. Conditions and keys see each row through among(), as a place holding that row alone.
 */
#include "ordavo/print/layout/rows.h"

#include "ordavo/print/expression/functions.h"

namespace ordavo::print {

ChosenRows::ChosenRows(const RowChoice& choice, const Scope& scope)
    : scope_(scope), set_(choice.set.isEmpty() ? scope.setName() : choice.set), rows_(scope.rows(choice.set)) {
    // The number counts the rows tested, including those dropped.
    if (int number = 0; choice.where)
        std::erase_if(rows_, [&](const Record* row) { return !choice.where.holds(among({&row, 1}, ++number)); });
    const std::vector<SortKey> keys = parseOrder(choice.order);
    if (keys.empty())
        return;
    // Rows that are equal in every key keep the order of their set.
    std::ranges::stable_sort(rows_, [&](const Record* left, const Record* right) {
        for (const SortKey& key : keys) {
            if (const int difference = compareLoosely((*left)[key.field], (*right)[key.field]))
                return key.descending ? difference > 0 : difference < 0;
        }
        return false;
    });
}

std::vector<RowSpan> ChosenRows::split(RowSpan rows, const Expression& key) const {
    std::vector<RowSpan> parts;
    Value previous;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const RowSpan row = rows.subspan(index, 1);
        const Value current = key ? key(among(row)) : Value();
        // Only neighbours are compared: the keys A, A, B, A give parts of 2, 1 and 1 rows.
        if (key && index > 0 && current == previous)
            parts.back() = {parts.back().data(), parts.back().size() + 1};
        else
            parts.push_back(row);
        previous = current;
    }
    return parts;
}

} // namespace ordavo::print
