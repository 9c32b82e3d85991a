/*
 * Turns the short words of the table definitions into fields and stored tables. The table words
 * flatten their lists of fields, add the keys that tie rows to an audit, and end in stored, which
 * makes the table and puts the key indexes before those asked for. The field words settle the size
 * and scale of each sort of figure in one place, so changing one changes every field written with
 * it.
 */
#include "ordavo/store/schema/definitions.h"

namespace ordavo::schema {
namespace {

// An initializer list does not own its elements, so the fields are copied out while the caller's
// list still exists.
std::vector<Field> flatten(FieldList list) {
    std::vector<Field> fields;
    for (const FieldRun& run : list)
        fields.insert(fields.end(), run.fields.begin(), run.fields.end());
    return fields;
}

StoredTable stored(std::string name, FieldList fields, const std::string& auditField, Names indexes) {
    TablePtr table = makeTable(std::move(name), flatten(fields));
    if (table->has("taxpayerid") && !auditField.empty())
        indexes.insert(indexes.begin(), auditField);
    // Inserted last and so first in the list: auditRows with an index on "qtrkeyid" ends up with
    // keyid, taxpayerid, qtrkeyid. A table from onePerAudit has no taxpayerid and gets keyid
    // alone.
    if (table->has("keyid"))
        indexes.insert(indexes.begin(), "keyid");
    return {std::move(table), auditField, std::move(indexes)};
}

} // namespace

StoredTable auditRows(std::string name, FieldList fields, Names indexes) {
    return unstampedAuditRows(std::move(name), {flatten(fields), timestamp()}, std::move(indexes));
}

StoredTable unstampedAuditRows(std::string name, FieldList fields, Names indexes) {
    return stored(std::move(name), {key("keyid"), key("taxpayerid"), flatten(fields)}, "taxpayerid",
                  std::move(indexes));
}

StoredTable onePerAudit(std::string name, FieldList fields) {
    return stored(std::move(name), {key("keyid"), flatten(fields)}, "keyid", {});
}

StoredTable shared(std::string name, FieldList fields, Names indexes) {
    return stored(std::move(name), fields, "", std::move(indexes));
}

Field timestamp() {
    return dateTime("timestamp");
}

Field neverNegative(Field number) {
    number.mayBeNegative = false;
    return number;
}

Field samplePeriod() {
    return neverNegative(number("sampleperiod", 0, 4));
}

Field key(std::string name) {
    return text(std::move(name), 36);
}

Field jurisdiction(std::string name) {
    return text(std::move(name), 2);
}

Field fuelType(std::string name) {
    return text(std::move(name), 20);
}

Field miles(std::string name) {
    return number(std::move(name));
}

Field gallons(std::string name) {
    return number(std::move(name), 3);
}

Field money(std::string name) {
    return number(std::move(name), 4);
}

Field fee(std::string name) {
    return number(std::move(name), 2);
}

Field taxRate(std::string name) {
    return number(std::move(name), 4, 6);
}

Field milesPerGallon(std::string name) {
    return number(std::move(name), 2);
}

Field factor(std::string name) {
    return number(std::move(name), 5);
}

Field percentage(std::string name) {
    return number(std::move(name), 5);
}

std::vector<Field> each(Field (*make)(std::string), std::string_view names) {
    std::vector<Field> fields;
    // Names must be parted by exactly one blank, as split would make an empty name between two.
    for (const QByteArray& name : QByteArray(names.data(), qsizetype(names.size())).split(' '))
        fields.push_back(make(name.toStdString()));
    return fields;
}

// Counts from 1 with no leading zeros: "q" and 20 give q1 to q20. A count of 0 gives no fields.
std::vector<Field> numbered(Field (*make)(std::string), const std::string& prefix, int count) {
    std::vector<Field> fields;
    for (int n = 1; n <= count; ++n)
        fields.push_back(make(prefix + std::to_string(n)));
    return fields;
}

} // namespace ordavo::schema
