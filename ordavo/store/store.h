#pragma once

#include "ordavo/store/query.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>

namespace ordavo {

class Connection;

/// Stored tables: one SQLite file, which one copy of the program has open at a time. Every failure throws Error.
class Store {
public:
    /// Opens the file, or creates it with the schema and the seed rows. A file that is damaged, newer than this
    /// program or in use is refused and left as it is.
    explicit Store(const QString& path);
    ~Store();

    /// The most values that one statement can bind, in the smaller builds of SQLite.
    static constexpr int mostBoundValues = 999;

    Records load(const Query& query);
    /// Those of the query's rows that have one of these row ids, in stored order. The ids and the values of the
    /// query's conditions together bind no more than mostBoundValues.
    Records load(const Query& query, std::span<const qint64> rowIds);
    /// The query's rows in stored order, read in one step rather than one row after another: much quicker for many rows
    /// of a few fields (see Query::only).
    Records loadAtOnce(const Query& query);
    std::optional<Record> first(Query query);
    /// Hands over the rows one at a time, for tables too large to hold.
    void forEach(const Query& query, const std::function<void(Record&&)>& visit);
    int count(const Query& query);
    /// The sums of number fields over the query's rows, leaving out those with one of the row ids given (bound as in
    /// load).
    std::vector<Decimal> sums(const Query& query, const std::vector<FieldName>& fields,
                              std::span<const qint64> leftOut = {});

    /// A row for the table, not stored yet. Unless `values` gives one, it has a fresh `keyid`.
    static Record create(std::string_view table, Assignments values = {});

    /// Inserts a new row, or writes the changed fields of one that was read; does nothing for an unchanged row.
    void save(Record& row);
    void save(Records& rows);
    Record insert(std::string_view table, Assignments values);
    /// Sets fields in all rows of the query; gives the number of rows that this changed.
    int update(const Query& query, Assignments values);
    void remove(const Record& row);
    int remove(const Query& query);
    /// Deletes the rows whose `field` is not the `keyid` of any row of `parentTable`.
    int removeOrphans(std::string_view table, FieldName field, std::string_view parentTable);

    /// Runs `work` so that all of its writes are kept, or, if it throws, none. Transactions nest.
    void transaction(const std::function<void()>& work);
    bool inTransaction() const { return transactionId() != 0; }
    /// Tells the innermost open transaction from every other one; 0 outside any.
    qint64 transactionId() const;
    /// Runs `undo` if the open transaction, or one around it, rolls back: for state in memory that mirrors a write.
    void onRollback(std::function<void()> undo);

    /// A transaction in which rows keep the `timestamp` that they are given. Otherwise every write stamps its row.
    void keepingTimestamps(const std::function<void()>& work);

    /// A number that changes whenever the table may have, so that a cursor can tell that it is out of date.
    qint64 revision(std::string_view table) const;

    /// Runs `before` just ahead of every write to the table, for as long as the handle is kept.
    using Watch = std::shared_ptr<const std::function<void()>>;
    [[nodiscard]] Watch watch(std::string_view table, std::function<void()> before);

    /// Checks the whole file, rebuilds the indexes and gives free space back. Not inside a transaction.
    void pack();

    /// Runs a fixed statement, such as a trigger with which a test makes writes fail. It is taken to write every
    /// table, so that watchers run and cursors see their tables as changed.
    void execute(const QString& sql);

private:
    void read(const Query& query, const QString& text, const QVariantList& bound,
              const std::function<void(Record&&)>& visit);
    void insertRow(Record& row);
    void updateRow(Record& row);
    void touch(const Table& table);

    std::unique_ptr<Connection> connection_;
    std::map<std::string, qint64, std::less<>> revisions_;
    std::multimap<std::string, std::weak_ptr<const std::function<void()>>, std::less<>> watches_;
    bool stamping_ = true;
};

} // namespace ordavo
