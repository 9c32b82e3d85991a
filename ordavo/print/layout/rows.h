#pragma once

#include "ordavo/print/markup/markup.h"

namespace ordavo::print {

/// The rows that a table or a loop runs over, filtered and in order.
class ChosenRows {
public:
    ChosenRows(const RowChoice& choice, const Scope& scope);

    RowSpan all() const { return rows_; }
    /// The place among some of the rows.
    Scope among(RowSpan rows, int number = 0) const { return {scope_, set_, rows, number}; }
    /// Cuts the rows wherever the key changes; without a key, into single rows.
    std::vector<RowSpan> split(RowSpan rows, const Expression& key) const;

private:
    const Scope& scope_;
    QString set_;
    RowList rows_;
};

} // namespace ordavo::print
