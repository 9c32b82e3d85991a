#pragma once

#include "ordavo/core/table.h"

#include <string>
#include <vector>

/// The one description of the stored tables. The tables themselves are written down in schema/, by topic.
namespace ordavo::schema {

/// Raised whenever a table, field or index is added; an older file is then extended when it is opened.
constexpr int version = 1;

struct StoredTable {
    TablePtr table;
    /// The field that names the row's audit: "taxpayerid", "keyid" for a table with one row an audit, or nothing.
    std::string auditField;
    /// Each a list of fields: "taxpayerid, retperiod".
    std::vector<std::string> indexes;
};

const std::vector<StoredTable>& tables();

/// Null when there is no such table.
const StoredTable* find(std::string_view name);

/// Throws std::logic_error when there is no such table.
const TablePtr& table(std::string_view name);

} // namespace ordavo::schema
