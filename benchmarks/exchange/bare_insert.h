#pragma once

#include <QString>

/// The yardstick of the restores: the audit's rows of the backed-up tables, read from the database at `from`, inserted
/// into a fresh database of the same schema at `to` by SQLite itself, with one prepared statement a table and in one
/// transaction. Only the inserts are timed: the rows are read a batch at a time between them, as a restore reads its
/// own from the archive.
double bareInsertSeconds(const QString& from, const QString& to, const QString& audit);
