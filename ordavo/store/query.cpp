/*
 * Gathers the conditions, order, fields and limit of a query without running it. Each step changes
 * the query and returns it, so that steps can be chained. Repeated conditions add up, while a
 * later order, choice of fields or limit replaces the earlier one.
 */
#include "ordavo/store/query.h"

#include "ordavo/store/schema.h"

namespace ordavo {

Query::Query(std::string_view table) : table_(schema::table(table)), shape_(table_) {}

Query& Query::where(FieldName field, Test test, const Value& value) {
    if (table_->field(field).kind != value.kind())
        throw std::logic_error("The field " + std::string(field) + " is compared with a value of another kind.");
    conditions_.push_back({std::string(field), test, value});
    return *this;
}

Query& Query::whereBetween(FieldName field, const Value& first, const Value& last) {
    return where(field, Test::AtLeast, first).where(field, Test::AtMost, last);
}

Query& Query::orderBy(std::string_view order) {
    order_ = parseOrder(order);
    return *this;
}

Query& Query::only(const std::vector<FieldName>& fields) {
    std::vector<Field> chosen;
    chosen.reserve(fields.size());
    for (const FieldName name : fields)
        chosen.push_back(table_->field(name));
    // The loaded rows have their fields in the order given here, not the table's.
    shape_ = makeTable(table_->name(), std::move(chosen));
    return *this;
}

Query& Query::limit(int rows) {
    limit_ = rows;
    return *this;
}

Query ofAudit(std::string_view table, const QString& auditId) {
    Query query(table);
    // The constructor above has already thrown for an unknown table, so find gives no null here.
    query.where(schema::find(table)->auditField, auditId);
    return query;
}

} // namespace ordavo
