#pragma once

#include "ordavo/core/record.h"
#include "ordavo/store/dbf/format.h"

#include <QFile>

#include <functional>

namespace ordavo::dbf {

/// Reads a table of version 0x03, 0x30, 0x31 or 0xF5, with the memo file beside it. Fields of the types C, M, N, F, Y,
/// I, B, D, T and L are read and others passed over. Nothing in the files is trusted: any damage throws Error.
class Reader {
public:
    explicit Reader(const QString& path, Dialect dialect = Dialect::Plain);

    /// The file's own fields, their names in lower case.
    const TablePtr& table() const { return table_; }
    /// Counts rows marked deleted too.
    qint64 rowCount() const { return rowCount_; }

    /// Hands over each row that is not marked deleted.
    void forEach(const std::function<void(Record&&)>& visit);
    Records rows();

private:
    void readColumns(QByteArrayView descriptions);
    void openMemoFile();
    std::optional<Value> readCell(const Column& column, QByteArrayView cell);
    std::optional<Value> readMemo(QByteArrayView cell);
    [[noreturn]] void fail(const QString& reason) const;

    QFile file_;
    QFile memoFile_;
    Dialect dialect_;
    TablePtr table_;
    std::vector<Column> columns_;
    qint64 rowCount_ = 0;
    int firstRow_ = 0;
    int rowSize_ = 0;
    int memoBlockSize_ = 0;
    /// Memos cannot hold more than their file does, unless rows share one so as to exhaust the reader.
    qint64 memoBytesLeft_ = 0;
};

} // namespace ordavo::dbf
