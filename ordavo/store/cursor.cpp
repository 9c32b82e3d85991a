#include "ordavo/store/cursor.h"

#include "ordavo/core/text.h"

#include <QPointer>

#include <algorithm>

namespace ordavo {
namespace {

int positionOf(const Records& rows, qint64 rowId) {
    const auto found = std::ranges::find(rows, rowId, &Record::rowId);
    return found == rows.end() ? -1 : int(found - rows.begin());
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

bool Cursor::locate(const Filter& matches) {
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
        if (store_)
            store_->save(row);
        else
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
    if (store_ && !isAppending())
        write([&] { store_->remove(current()); });
    dropCurrent(position_);
}

void Cursor::dropCurrent(int nextPosition) {
    appended_.reset();
    beginResetModel();
    rows_.erase(rows_.begin() + position_);
    position_ = std::min(nextPosition, count() - 1);
    endResetModel();
    emit moved();
    emit changed();
}

void Cursor::updateAll(const std::function<void(Records&)>& change) {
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
    orderText_ = order;
    before_ = nullptr;
    resort();
}

void Cursor::setOrder(Order before) {
    orderText_.clear();
    before_ = std::move(before);
    resort();
}

void Cursor::resort() {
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
    Records rows = store_->load(Query(query).orderBy(""));
    query_ = query;
    revision_ = store_->revision(table().name());
    if (filter_)
        std::erase_if(rows, std::not_fn(filter_));
    putInOrder(rows);
    show(std::move(rows), place);
}

void Cursor::putInOrder(Records& rows) const {
    if (before_)
        std::ranges::stable_sort(rows, before_);
    else
        sortBy(rows, orderText_.empty() && query_ ? query_->order() : parseOrder(orderText_));
}

void Cursor::show(Records rows, const Bookmark& place) {
    beginResetModel();
    rows_ = std::move(rows);
    appended_ = place.appended;
    if (isAppending())
        rows_.push_back(*place.row);
    position_ = place.row ? positionOf(rows_, place.row->rowId()) : -1;
    const bool stays = hasCurrent();
    if (stays) {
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
    return index.isValid() && role == Qt::DisplayRole ? rows_[index.row()].at(index.column()).toString() : QVariant();
}

} // namespace ordavo
