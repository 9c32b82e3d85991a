#include "ordavo/store/cursor.h"

#include "ordavo/core/text.h"

#include <QHash>
#include <QPointer>
#include <QScopedValueRollback>

#include <algorithm>
#include <numeric>

namespace ordavo {
namespace {

/// Rows read at a time; a cursor of no more is read whole at once.
constexpr int pageRows = 200;
/// Beyond this many row ids, with the values of its conditions, a query would bind too many, and all rows are read
/// instead.
int mostRowIds(const Query& query) {
    return Store::mostBoundValues - int(query.conditions().size());
}

int positionOf(const Records& rows, qint64 rowId) {
    const auto found = std::ranges::find(rows, rowId, &Record::rowId);
    return found == rows.end() ? -1 : int(found - rows.begin());
}

/// The place of each row's value of the field among the field's values in order, from 0; values that compare equal
/// share a place.
/// `compareValues`, when given, compares them in place of `compare`.
std::vector<int> placesOf(const Records& rows, int field, const Cursor::FieldComparison* compareValues) {
    const int count = int(rows.size());
    const auto valueOf = [&](int row) -> const Value& { return rows[row].at(field); };
    const auto before = [&](int left, int right) {
        return (compareValues ? compareValues->compare(valueOf(left), valueOf(right))
                              : compare(valueOf(left), valueOf(right))) < 0;
    };
    // The first row of each value, and that of each row's. The rows of a long list repeat a few texts, which are put
    // in order once each; other values are quick to compare.
    std::vector<int> distinct;
    std::vector<int> firstOf(count);
    if (rows.front().table().fields()[field].kind == Value::Kind::Text) {
        QHash<QString, int> seen;
        std::vector<QString> folded(count);
        for (int row = 0; row < count; ++row) {
            auto found = seen.constFind(valueOf(row).text());
            if (found == seen.constEnd()) {
                found = seen.insert(valueOf(row).text(), row);
                distinct.push_back(row);
                folded[row] = valueOf(row).text().toCaseFolded();
            }
            firstOf[row] = *found;
        }
        // Compared folded to one case, which is quicker; where that orders them otherwise than compare does, they
        // are sorted again the slow way.
        std::ranges::sort(distinct, [&](int left, int right) {
            return QStringView(folded[left]).compare(QStringView(folded[right])) < 0;
        });
        if (std::ranges::adjacent_find(distinct, [&](int left, int right) { return before(right, left); }) !=
            distinct.end())
            std::ranges::sort(distinct, before);
    } else {
        distinct.resize(count);
        std::iota(distinct.begin(), distinct.end(), 0);
        std::iota(firstOf.begin(), firstOf.end(), 0);
        std::ranges::sort(distinct, before);
    }
    std::vector<int> places(count);
    int place = 0;
    for (std::size_t index = 0; index < distinct.size(); ++index) {
        if (index > 0 && before(distinct[index - 1], distinct[index]))
            ++place;
        places[distinct[index]] = place;
    }
    for (int row = 0; row < count; ++row)
        places[row] = places[firstOf[row]];
    return places;
}

/// Sorts rows that stand in stored order as sortBy would, but quicker for many: the values of each key are put in
/// order once, and the rows by their places, from the last key to the first, each time keeping the order of ties.
/// The values of the field of `comparison`, if any, compare by it.
void sortByPlaces(Records& rows, const std::vector<SortKey>& order,
                  const std::optional<Cursor::FieldComparison>& comparison) {
    if (rows.size() < 2 || order.empty())
        return;
    std::vector<int> sorted(rows.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    std::vector<int> next(rows.size());
    for (auto key = order.rbegin(); key != order.rend(); ++key) {
        const bool comparedOtherwise = comparison && comparison->field == key->field;
        std::vector<int> places =
            placesOf(rows, rows.front().table().indexOf(key->field), comparedOtherwise ? &*comparison : nullptr);
        const int last = std::ranges::max(places);
        if (key->descending) {
            for (int& place : places)
                place = last - place;
        }
        std::vector<int> starts(std::size_t(last) + 2);
        for (const int place : places)
            ++starts[place + 1];
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        for (const int row : sorted)
            next[starts[places[row]]++] = row;
        std::swap(sorted, next);
    }
    Records inOrder;
    inOrder.reserve(rows.size());
    for (const int row : sorted)
        inOrder.push_back(std::move(rows[row]));
    rows = std::move(inOrder);
}

} // namespace

Cursor::Cursor(Store& store, std::function<Query()> query, QObject* parent)
    : QAbstractTableModel(parent), store_(&store), makeQuery_(std::move(query)), blank_(makeQuery_().shape()) {
    load(makeQuery_(), {});
}

Cursor::Cursor(TablePtr shape, QObject* parent) : QAbstractTableModel(parent), blank_(std::move(shape)) {}

void Cursor::moveTo(int position) {
    if (position < 0 || position >= count())
        position = -1;
    if (position == position_)
        return;
    commit();
    position_ = position;
    emit moved();
}

const Records& Cursor::rows() const {
    readAll();
    return rows_;
}

const Record& Cursor::row(int position) const {
    if (unread_[position]) {
        const int first = position / pageRows * pageRows;
        std::vector<int> page(std::min(pageRows, count() - first));
        std::iota(page.begin(), page.end(), first);
        read(std::move(page));
    }
    return rows_[position];
}

std::vector<Decimal> Cursor::sums(const std::vector<FieldName>& fields) const {
    // The rows that it has stored or changed count as they stand here; the others are as they were loaded.
    std::vector<qint64> ownRows;
    if (unreadRows_ > 0) {
        ownRows = written_;
        for (int position = 0; position < count(); ++position) {
            if (!unread_[position] && !rows_[position].isNew() && rows_[position].isChanged())
                ownRows.push_back(rows_[position].rowId());
        }
        std::ranges::sort(ownRows);
        ownRows.erase(std::ranges::unique(ownRows).begin(), ownRows.end());
        if (int(ownRows.size()) > mostRowIds(*query_))
            readAll();
    }
    std::vector<Decimal> totals;
    if (unreadRows_ == 0) {
        for (const FieldName field : fields)
            totals.push_back(ordavo::sum(rows_, field));
        return totals;
    }
    totals = store_->sums(*query_, fields, ownRows);
    for (int position = 0; position < count(); ++position) {
        const Record& row = rows_[position];
        if (!unread_[position] && (row.isNew() || std::ranges::binary_search(ownRows, row.rowId()))) {
            for (std::size_t field = 0; field < fields.size(); ++field)
                totals[field] += row.number(fields[field]);
        }
    }
    return totals;
}

bool Cursor::locate(const Filter& matches) {
    readAll();
    const auto found = std::ranges::find_if(rows_, matches);
    if (found == rows_.end())
        return false;
    moveTo(int(found - rows_.begin()));
    return true;
}

bool Cursor::locate(FieldName field, const Value& value) {
    return locate([index = table().indexOf(field), &value](const Record& row) { return row.at(index) == value; });
}

void Cursor::set(Assignments values) {
    edit([&](Record& row) { row.set(values); });
}

void Cursor::edit(const std::function<void(Record&)>& change) {
    if (!hasCurrent())
        return;
    prepareForRollback();
    Record row = current(); // All of the change or none, should one value not fit.
    change(row);
    rows_[position_] = std::move(row);
    rowChanged();
}

void Cursor::append(Assignments values) {
    commit();
    prepareForRollback();
    Record row(blank_.tablePtr());
    if (table().has("keyid"))
        row.set("keyid", createguid());
    for (const Query::Condition& condition : store_ ? query_->conditions() : std::vector<Query::Condition>()) {
        if (condition.test == Query::Test::Equal)
            row.set(condition.field, condition.value);
    }
    row.set(values);
    row.settle(0);

    appended_ = current().rowId();
    beginInsertRows({}, count(), count());
    rows_.push_back(std::move(row));
    unread_.push_back(false);
    position_ = count() - 1;
    endInsertRows();
    emit moved();
    emit changed();
}

void Cursor::commit() {
    if (!isPending())
        return;
    write([&] {
        Record row = current();
        if (beforeCommit)
            beforeCommit(row);
        if (store_) {
            const QScopedValueRollback own(writing_, true);
            store_->save(row);
            written_.push_back(row.rowId());
        } else
            row.settle(row.isNew() ? ++lastScratchId_ : row.rowId());
        rows_[position_] = std::move(row);
        appended_.reset();
    });
    rowChanged();
}

void Cursor::revert() {
    if (!isPending())
        return;
    prepareForRollback();
    if (isAppending()) {
        dropCurrent(*appended_ == 0 ? 0 : std::max(positionOf(rows_, *appended_), 0));
    } else {
        rows_[position_].revert();
        rowChanged();
    }
}

void Cursor::removeCurrent() {
    if (!hasCurrent())
        return;
    if (store_ && !isAppending()) {
        write([&] {
            const QScopedValueRollback own(writing_, true);
            store_->remove(current());
        });
    }
    dropCurrent(position_);
}

void Cursor::dropCurrent(int nextPosition) {
    appended_.reset();
    beginResetModel();
    rows_.erase(rows_.begin() + position_);
    unread_.erase(unread_.begin() + position_);
    position_ = std::min(nextPosition, count() - 1);
    endResetModel();
    emit moved();
    emit changed();
}

void Cursor::updateAll(const std::function<void(Records&)>& change) {
    readAll();
    write([&] {
        commit();
        change(rows_);
        if (store_) {
            store_->save(rows_);
            return;
        }
        for (Record& row : rows_)
            row.settle(row.rowId());
    });
    if (!rows_.empty())
        emit dataChanged(index(0, 0), index(count() - 1, columnCount() - 1));
    emit changed();
}

void Cursor::requery() {
    if (!store_)
        return;
    const Query query = makeQuery_();
    const bool sameRows = query.conditions() == query_->conditions();
    if (!sameRows)
        commit();
    prepareForRollback();
    load(query, sameRows ? bookmark() : Bookmark());
}

void Cursor::refresh() {
    if (store_ && (revision_ != store_->revision(table().name()) || makeQuery_().conditions() != query_->conditions()))
        requery();
}

void Cursor::setRows(Records rows) {
    const int position = std::max(position_, 0);
    for (Record& row : rows)
        row.settle(++lastScratchId_);
    putInOrder(rows);
    show(std::move(rows), {.position = position});
}

void Cursor::setOrder(std::string_view order) {
    setOrder(order, {});
}

void Cursor::setOrder(std::string_view order, FieldComparison comparison) {
    orderText_ = order;
    comparison_.reset();
    if (comparison.compare)
        comparison_ = std::move(comparison);
    before_ = nullptr;
    resort();
}

void Cursor::setOrder(Order before) {
    orderText_.clear();
    comparison_.reset();
    before_ = std::move(before);
    resort();
}

void Cursor::resort() {
    // Rows not read yet stay so while the stored ones are as it loaded them: their row ids are read again in the new
    // order. Rows that it has stored or has pending edits of are put in their places as they stand here.
    const bool asLoaded = unreadRows_ > 0 && written_.empty() && (isAppending() || !isEdited()) &&
                          revision_ == store_->revision(table().name());
    if (asLoaded && readsInPages(*query_))
        return load(*query_, bookmark());
    readAll();
    const Bookmark place = bookmark();
    Records rows = std::move(rows_);
    if (isAppending())
        rows.erase(rows.begin() + position_);
    std::ranges::sort(rows, {}, &Record::rowId);
    putInOrder(rows);
    show(std::move(rows), place);
}

void Cursor::setFilter(Filter matches) {
    commit();
    filter_ = std::move(matches);
    requery();
}

Cursor::Bookmark Cursor::bookmark() const {
    return {hasCurrent() ? std::optional(current()) : std::nullopt, appended_, std::max(position_, 0)};
}

void Cursor::load(const Query& query, const Bookmark& place) {
    const bool inPages = readsInPages(query);
    Records rows = inPages ? rowIdsInOrder(query) : store_->load(Query(query).orderBy(""));
    query_ = query;
    revision_ = store_->revision(table().name());
    written_.clear();
    if (!inPages) {
        if (filter_)
            std::erase_if(rows, std::not_fn(filter_));
        putInOrder(rows);
    }
    show(std::move(rows), place, inPages);
}

bool Cursor::readsInPages(const Query& query) const {
    // Inside a transaction the rows could yet roll back to others.
    return !store_->inTransaction() && !filter_ && !before_ && query.limit() < 0;
}

Records Cursor::rowIdsInOrder(const Query& query) const {
    const std::vector<SortKey> order = orderText_.empty() ? query.order() : parseOrder(orderText_);
    std::vector<FieldName> keys;
    for (const SortKey& key : order)
        keys.push_back(key.field);
    Records rows = store_->loadAtOnce(Query(query).only(keys));
    sortByPlaces(rows, order, comparison_);
    return rows;
}

void Cursor::read(std::vector<int> positions) const {
    std::erase_if(positions, [&](int position) { return !unread_[position]; });
    if (positions.empty())
        return;
    std::ranges::sort(positions, {}, [&](int position) { return rows_[position].rowId(); });
    std::vector<qint64> rowIds;
    rowIds.reserve(positions.size());
    for (const int position : positions)
        rowIds.push_back(rows_[position].rowId());
    Records found = int(positions.size()) > mostRowIds(*query_) ? store_->load(Query(*query_).orderBy(""))
                                                                : store_->load(*query_, rowIds);
    // Both are in stored order.
    auto wanted = positions.begin();
    for (Record& row : found) {
        if (wanted != positions.end() && rows_[*wanted].rowId() == row.rowId()) {
            rows_[*wanted] = std::move(row);
            unread_[*wanted] = false;
            --unreadRows_;
            ++wanted;
        }
    }
    if (wanted != positions.end()) // Nothing else has written the table since, or all would have been read before.
        throw std::logic_error("Rows of " + table().name() + " went missing from under a cursor.");
    if (unreadRows_ == 0)
        othersWriting_.reset();
}

void Cursor::readAll() const {
    if (unreadRows_ == 0)
        return;
    std::vector<int> positions(rows_.size());
    std::iota(positions.begin(), positions.end(), 0);
    read(std::move(positions));
}

void Cursor::putInOrder(Records& rows) const {
    if (before_)
        std::ranges::stable_sort(rows, before_);
    else if (comparison_)
        sortByPlaces(rows, parseOrder(orderText_), comparison_);
    else
        sortBy(rows, orderText_.empty() && query_ ? query_->order() : parseOrder(orderText_));
}

void Cursor::show(Records rows, const Bookmark& place, bool unread) {
    beginResetModel();
    rows_ = std::move(rows);
    unread_.assign(rows_.size(), unread);
    unreadRows_ = unread ? count() : 0;
    othersWriting_.reset();
    if (unreadRows_ > 0) {
        othersWriting_ = store_->watch(table().name(), [this] {
            if (!writing_)
                readAll();
        });
    }
    if (count() <= pageRows)
        readAll();
    appended_ = place.appended;
    if (isAppending()) {
        rows_.push_back(*place.row);
        unread_.push_back(false);
    }
    position_ = place.row ? positionOf(rows_, place.row->rowId()) : -1;
    const bool stays = hasCurrent();
    if (stays) {
        row(position_); // Read, so that its edits can be put back.
        for (const int field : place.row->changedFields())
            rows_[position_].setAt(field, place.row->at(field));
    } else {
        position_ = std::min(place.position, count() - 1);
    }
    endResetModel();
    if (!stays)
        emit moved();
    emit changed();
}

void Cursor::rowChanged() {
    emit dataChanged(index(position_, 0), index(position_, columnCount() - 1));
    emit changed();
}

void Cursor::write(const std::function<void()>& work) {
    if (!store_)
        return work();
    store_->transaction([&] {
        prepareForRollback();
        // Its own writes leave a cursor up to date; what `beforeCommit` writes to the same table does not.
        const bool upToDate = revision_ == store_->revision(table().name());
        work();
        if (upToDate && (!beforeCommit || store_->revision(table().name()) <= revision_ + 1))
            revision_ = store_->revision(table().name());
    });
}

void Cursor::prepareForRollback() {
    if (!store_ || !store_->inTransaction() || preparedTransaction_ == store_->transactionId())
        return;
    preparedTransaction_ = store_->transactionId();
    store_->onRollback([self = QPointer(this), query = *query_, place = bookmark()] {
        if (self)
            self->load(query, place);
    });
}

int Cursor::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(table().fields().size());
}

QVariant Cursor::data(const QModelIndex& index, int role) const {
    return index.isValid() && role == Qt::DisplayRole ? row(index.row()).at(index.column()).toString() : QVariant();
}

} // namespace ordavo
