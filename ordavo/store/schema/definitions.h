#pragma once

#include "ordavo/store/schema.h"

/// The words in which the tables are written down.
namespace ordavo::schema {

using namespace field;
using Tables = std::vector<StoredTable>;
using Names = std::vector<std::string>;

/// One field or a run of them, so that both can stand in a table's list.
struct FieldRun {
    FieldRun(Field one) : fields{std::move(one)} {}
    FieldRun(std::vector<Field> several) : fields(std::move(several)) {}
    std::vector<Field> fields;
};
using FieldList = std::initializer_list<FieldRun>;

/// A table with any number of rows for each audit: `keyid`, `taxpayerid`, the fields given, `timestamp`.
StoredTable auditRows(std::string name, FieldList fields, Names indexes = {});
/// The same without `timestamp`.
StoredTable unstampedAuditRows(std::string name, FieldList fields, Names indexes = {});
/// A table with at most one row for each audit, whose `keyid` is the audit's own.
StoredTable onePerAudit(std::string name, FieldList fields);
/// A table that belongs to no audit.
StoredTable shared(std::string name, FieldList fields, Names indexes = {});

/// The same number, which may not be typed below zero: a count, a rate, a reported figure.
Field neverNegative(Field number);

Field key(std::string name);
Field timestamp();
Field jurisdiction(std::string name);
Field fuelType(std::string name);
Field samplePeriod();
Field miles(std::string name);
Field gallons(std::string name);
Field money(std::string name);
/// An amount kept in whole cents.
Field fee(std::string name);
Field taxRate(std::string name);
Field milesPerGallon(std::string name);
Field factor(std::string name);
/// 15.132 means 15.132 %.
Field percentage(std::string name);

/// Fields of one kind, from their names with blanks between.
std::vector<Field> each(Field (*make)(std::string), std::string_view names);
/// `prefix`1 to `prefix``count`.
std::vector<Field> numbered(Field (*make)(std::string), const std::string& prefix, int count);

Tables auditTables();
Tables iftaTables();
Tables irpTables();
Tables surveyTables();
Tables referenceTables();
Tables settingsTables();
Tables reportTables();
Tables downloadTables();

} // namespace ordavo::schema
