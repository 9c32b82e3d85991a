#pragma once

#include "ordavo/store/store.h"

namespace ordavo::exchange {

/// Gives each of the rows a new `keyid`, and says how many there were. Rows that point to the old keys stay as they
/// are.
int cguid(Store& store, const Query& rows);
/// What `cguid` tells of so many rows.
QString newKeysReport(int rows);

/// The first table of an XML file, all as text: the first element that holds values, and the others of its name.
/// Throws Error when the file is not well formed or has no such element.
Records rowsFromXml(const QByteArray& xml);

/// The rows, after a schema that describes them.
QByteArray rowsToXml(const Table& table, const Records& rows);

/// The table `curEmployees`: the auditors' numbers and last names.
const TablePtr& employeesShape();
Records employees(Store& store);

} // namespace ordavo::exchange
