#pragma once

#include "ordavo/store/store.h"

#include <QAbstractTableModel>

namespace ordavo {

/// Rows that a form works on, with a current row whose edits are pending until they are committed or reverted.
///
/// Moving off a row commits it; a failure throws and leaves the row current with its edits. When a transaction in which
/// a cursor was used rolls back, the cursor returns to how it stood before, pending edits included.
///
/// Many stored rows are read in two steps: their row ids in order at once, the rows themselves a page at a time as
/// they are first wanted. Before anything else writes to the table, the rest are read, so that the rows stay as they
/// were when the cursor was loaded, as they would had they all been read at once.
class Cursor : public QAbstractTableModel {
    Q_OBJECT

public:
    using Order = std::function<bool(const Record&, const Record&)>;
    using Filter = std::function<bool(const Record&)>;
    /// How two values of a field compare in an order, in place of `compare`: below zero when the first comes first.
    struct FieldComparison {
        std::string field;
        std::function<int(const Value&, const Value&)> compare;
    };

    /// Over stored rows. `query` is asked again at every requery, so it can follow the context.
    Cursor(Store& store, std::function<Query()> query, QObject* parent = nullptr);
    /// Over scratch rows, which are stored nowhere.
    explicit Cursor(TablePtr shape, QObject* parent = nullptr);

    const Table& table() const { return blank_.table(); }
    /// All of them, in order; reads any that have not been read yet.
    const Records& rows() const;
    /// One of them, read with its neighbours if it has not been yet.
    const Record& row(int position) const;
    int count() const { return int(rows_.size()); }
    /// Whether the row at this place has been read, so that row() needs the database for it no longer.
    bool isRead(int position) const { return !unread_[position]; }
    /// The sums of number fields over the rows, pending edits included.
    std::vector<Decimal> sums(const std::vector<FieldName>& fields) const;

    /// -1 when no row is current.
    int position() const { return position_; }
    bool hasCurrent() const { return position_ >= 0; }
    /// A blank row when none is current. The reference lasts until the cursor next changes.
    const Record& current() const { return hasCurrent() ? row(position_) : blank_; }

    /// A position outside the rows leaves none current.
    void moveTo(int position);
    void top() { moveTo(0); }
    void bottom() { moveTo(count() - 1); }
    /// Moves to the first row that matches; stays where it is when none does.
    bool locate(const Filter& matches);
    bool locate(FieldName field, const Value& value);

    /// Edits the current row; nothing happens when there is none.
    void set(FieldName field, const Value& value) { set({{field, value}}); }
    void set(Assignments values);
    void edit(const std::function<void(Record&)>& change);
    /// Adds a pending row, with a fresh `keyid` and the values that the query asks for, and makes it current.
    void append(Assignments values = {});
    bool isAppending() const { return appended_.has_value(); }
    /// Whether the current row has been edited since it was read, stored or appended.
    bool isEdited() const { return current().isChanged(); }
    bool isPending() const { return isAppending() || isEdited(); }

    void commit();
    /// Drops the edits. An appended row disappears, and the row that was current before it is current again.
    void revert() override;
    /// Deletes the current row at once; the next one becomes current, or else the last.
    void removeCurrent();
    /// Changes any of the rows, in the cursor's order, and stores them in one transaction. Adds and removes none.
    void updateAll(const std::function<void(Records&)>& change);

    /// Reads the rows again. The current row stays current, with its pending edits; if the query now asks for other
    /// rows, they are committed first.
    void requery();
    /// Requeries if the table has been written by anyone else or the query has changed.
    void refresh();
    /// Replaces scratch rows.
    void setRows(Records rows);

    /// Replaces the query's order: "jur, retperiod desc". Stored order decides ties.
    void setOrder(std::string_view order);
    /// The same with the values of one field compared otherwise; the rows are still read a page at a time.
    void setOrder(std::string_view order, FieldComparison comparison);
    void setOrder(Order before);
    /// The text last given to setOrder.
    const std::string& order() const { return orderText_; }
    /// Brings rows that were added or edited to their places in the order.
    void resort();
    /// Shows only the stored rows that match.
    void setFilter(Filter matches);

    /// Runs before a pending row is stored, in the same transaction: the place for changes that must go with it.
    std::function<void(Record&)> beforeCommit;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count(); }
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

signals:
    /// Another row, or none, has become current.
    void moved();
    /// Values or rows have changed, whether pending or stored.
    void changed();

private:
    /// The current row with its pending edits.
    struct Bookmark {
        std::optional<Record> row;
        std::optional<qint64> appended;
        int position = 0;
    };

    Bookmark bookmark() const;
    void load(const Query& query, const Bookmark& place);
    bool readsInPages(const Query& query) const;
    Records rowIdsInOrder(const Query& query) const;
    /// Reads the rows at these places that have not been read yet.
    void read(std::vector<int> positions) const;
    void readAll() const;
    /// `unread`: the rows hold only their row ids and sort keys so far.
    void show(Records rows, const Bookmark& place, bool unread = false);
    void putInOrder(Records& rows) const;
    void dropCurrent(int nextPosition);
    void rowChanged();
    void write(const std::function<void()>& work);
    void prepareForRollback();

    Store* store_ = nullptr;
    std::function<Query()> makeQuery_;
    std::optional<Query> query_; ///< As last loaded.
    qint64 revision_ = 0;
    qint64 preparedTransaction_ = 0;

    Record blank_;
    mutable Records rows_;
    mutable std::vector<bool> unread_;
    mutable int unreadRows_ = 0;
    mutable Store::Watch othersWriting_; ///< While rows are unread.
    bool writing_ = false;               ///< Its own writes, which leave its rows as they are.
    std::vector<qint64> written_;        ///< The rows that it has stored since it was loaded.
    int position_ = -1;
    std::optional<qint64> appended_; ///< While the current row is a new one: the id of the row current before it.
    qint64 lastScratchId_ = 0;

    std::string orderText_;
    std::optional<FieldComparison> comparison_;
    Order before_;
    Filter filter_;
};

} // namespace ordavo
