#pragma once

#include "ordavo/core/record.h"

#include <string>
#include <vector>

namespace ordavo {

/// Which rows of a stored table, in which order. Field names are checked against the schema and values are bound,
/// so nothing in a query can change what its SQL does.
///
///     Query("if_qtr").where("taxpayerid", auditId).whereSame("fueltype", "diesel").orderBy("retperiod desc")
class Query {
public:
    enum class Test { Equal, NotEqual, Less, AtMost, Greater, AtLeast, Same };
    struct Condition {
        std::string field;
        Test test;
        Value value;
        bool operator==(const Condition&) const = default;
    };

    explicit Query(std::string_view table);

    Query& where(FieldName field, const Value& value) { return where(field, Test::Equal, value); }
    Query& where(FieldName field, Test test, const Value& value);
    /// Compares trimmed and without regard to case.
    Query& whereSame(FieldName field, const QString& text) { return where(field, Test::Same, text); }
    /// Both ends included.
    Query& whereBetween(FieldName field, const Value& first, const Value& last);
    /// "retperiod, jurisdict desc": texts without regard to case. Stored order is always the last key.
    Query& orderBy(std::string_view order);
    /// Loads just these fields, which is much quicker on wide tables. Such rows can still be changed and stored.
    Query& only(const std::vector<FieldName>& fields);
    Query& limit(int rows);

    const TablePtr& table() const { return table_; }
    /// The shape of the rows that it loads.
    const TablePtr& shape() const { return shape_; }
    const std::vector<Condition>& conditions() const { return conditions_; }
    const std::vector<SortKey>& order() const { return order_; }
    int limit() const { return limit_; }

private:
    TablePtr table_;
    TablePtr shape_;
    std::vector<Condition> conditions_;
    std::vector<SortKey> order_;
    int limit_ = -1;
};

/// All rows of one audit in a table of audit data.
Query ofAudit(std::string_view table, const QString& auditId);

} // namespace ordavo
