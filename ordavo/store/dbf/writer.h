#pragma once

#include "ordavo/core/record.h"
#include "ordavo/store/dbf/format.h"

#include <QTemporaryFile>

namespace ordavo::dbf {

/// The names that a table's fields have in a file: distinct, of at most ten characters.
std::vector<std::string> shortNames(const Table& table);

/// The most that Writer writes for a table with these fields: the header with its list of fields, and a row.
int largestHeader(const Table& table);
int widestRow(const Table& table);

/// Writes a table of version 0x30 in the lossless dialect, and a memo file beside it if it needs one.
/// Each field is as wide as its widest value, so the rows wait in a temporary file until all are known.
/// A failure to write throws Error.
class Writer {
public:
    Writer(QString path, TablePtr table);

    /// The row must have the table's fields in the table's order.
    void add(const Record& row);
    void finish();

private:
    QByteArray header() const;

    QString path_;
    /// The table's file name, by which a failure to write its waiting rows is told.
    QString name_;
    TablePtr table_;
    std::vector<Column> columns_;
    QTemporaryFile waiting_;
    QByteArray row_;
    quint32 rowCount_ = 0;
};

} // namespace ordavo::dbf
