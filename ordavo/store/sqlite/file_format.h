#pragma once

#include "ordavo/store/schema.h"

namespace ordavo {

class Connection;

/// Throws Error unless the file is a database without tables, or a sound one of this or an older version; a file of
/// no bytes at all is refused. Writes nothing.
void verifyFile(Connection& connection, const QString& path);

/// Reads every page of the file. Throws Error when one is damaged.
void verifyPages(Connection& connection);

/// Adds the tables, fields and indexes that the file lacks, and gives the tables that are new.
std::vector<TablePtr> extendFile(Connection& connection);

} // namespace ordavo
