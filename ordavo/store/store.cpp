/*
 * Moves records between the program and the database. Queries become SQL in the sql functions, run
 * on the Connection and come back through read(), or as joined lists through loadAtOnce(). Changes
 * to rows pass through touch() before they are written; it raises the table's revision and calls
 * its watchers while the old rows are still stored. A record is settled once its write has
 * succeeded.
 */
#include "ordavo/store/store.h"

#include "ordavo/core/error.h"
#include "ordavo/core/text.h"
#include "ordavo/store/seed.h"
#include "ordavo/store/sqlite/connection.h"
#include "ordavo/store/sqlite/file_format.h"
#include "ordavo/store/sqlite/joined_lists.h"
#include "ordavo/store/sqlite/statements.h"

#include <QFileInfo>
#include <QScopedValueRollback>

#include <numeric>

namespace ordavo {
namespace {

constexpr FieldName stampField = "timestamp";

// The map is keyed by the address of the schema's own tables. A row whose shape is another Table
// object, such as one with some of the fields, is not found and so is refused.
const QString& insertStatement(const TablePtr& table) {
    static const auto statements = [] {
        std::map<const Table*, QString> byTable;
        for (const schema::StoredTable& stored : schema::tables())
            byTable.emplace(stored.table.get(), sql::insert(*stored.table));
        return byTable;
    }();
    const auto found = statements.find(table.get());
    if (found == statements.end())
        throw std::logic_error("A row of " + table->name() + " with only some fields cannot be inserted.");
    return found->second;
}

} // namespace

Store::Store(const QString& path) : connection_(std::make_unique<Connection>(path)) {
    // A negative size counts KiB, so this is 96 MiB. SQLite keeps the setting with the open
    // connection and not in the file, so a connection opened again starts without it.
    const auto enlargeCache = [&] {
        connection_->write("PRAGMA cache_size = -98304"); // KiB: room for the indexes of a large restore.
    };
    // A file still being made has nothing at `path` yet, and verifyFile() would refuse it as
    // empty.
    if (!connection_->isNew())
        verifyFile(*connection_, path);
    enlargeCache();
    // Tables and seed rows are committed together. Were a table kept without its rows, the next
    // start would find it present and not fill it.
    transaction([&] {
        for (const TablePtr& table : extendFile(*connection_)) {
            Records rows = readSeedRows(QString(":/data/seed/%1.tsv").arg(table->name().c_str()), table->name());
            save(rows);
        }
    });
    if (connection_->isNew()) {
        connection_->takeName();
        enlargeCache();
    }
    // A write killed as it began can leave a journal with nothing in it, which SQLite removes at the next write.
    if (QFileInfo::exists(path + "-journal"))
        connection_->write(QString("PRAGMA user_version = %1").arg(schema::version));
}

Store::~Store() = default;

void Store::forEach(const Query& query, const std::function<void(Record&&)>& visit) {
    QVariantList bound;
    const QString text = sql::select(query, bound);
    read(query, text, bound, visit);
}

void Store::read(const Query& query, const QString& text, const QVariantList& bound,
                 const std::function<void(Record&&)>& visit) {
    const std::vector<Field>& fields = query.shape()->fields();
    connection_->read(text, bound, [&](const QSqlQuery& row) {
        std::vector<Value> values;
        values.reserve(fields.size());
        // Column 0 is the row id, so the fields start at 1; values.size() is read before the new
        // value is added and serves as the field's index.
        for (const Field& field : fields)
            values.push_back(sql::fromStored(field, row.value(int(values.size()) + 1)));
        visit(Record(query.shape(), std::move(values), row.value(0).toLongLong()));
    });
}

Records Store::load(const Query& query) {
    Records rows;
    forEach(query, [&](Record&& row) { rows.push_back(std::move(row)); });
    return rows;
}

// The rows come in stored order, without the query's own order and limit. No ids means no rows,
// and the database is not asked.
Records Store::load(const Query& query, std::span<const qint64> rowIds) {
    Records rows;
    if (rowIds.empty())
        return rows;
    QVariantList bound;
    const QString text = sql::select(query, rowIds, bound);
    read(query, text, bound, [&](Record&& row) { rows.push_back(std::move(row)); });
    return rows;
}

Records Store::loadAtOnce(const Query& query) {
    const std::vector<Field>& fields = query.shape()->fields();
    QVariantList bound;
    const QString text = sql::selectInOneRow(query, bound);
    std::vector<QByteArray> columns;
    connection_->read(text, bound, [&](const QSqlQuery& row) {
        for (int column = 0; column < int(fields.size()) + 2; ++column)
            columns.push_back(row.value(column).toByteArray());
    });
    // What the database holds but no field could, such as a text in a column of numbers, goes through the driver as
    // it would row by row.
    const auto wholeRows = [&] { return load(Query(query).orderBy("")); };
    // Without matching rows the count is still given, as 0, but the list of row ids is NULL, so
    // the lists must not be parsed.
    const std::size_t count = columns.empty() ? 0 : columns.front().toULongLong();
    if (count == 0)
        return {};
    const std::optional<std::vector<qint64>> rowIds = sql::integersIn(columns.at(1), count);
    if (!rowIds)
        return wholeRows();
    std::vector<std::vector<Value>> values(count);
    for (std::vector<Value>& row : values)
        row.reserve(fields.size());
    for (std::size_t field = 0; field < fields.size(); ++field) {
        const QByteArray& column = columns[field + 2];
        if (fields[field].kind == Value::Kind::Text) {
            std::optional<std::vector<QString>> texts = sql::textsIn(column, count);
            if (!texts)
                return wholeRows();
            for (std::size_t row = 0; row < count; ++row)
                values[row].emplace_back(std::move((*texts)[row]));
        } else {
            const std::optional<std::vector<qint64>> integers = sql::integersIn(column, count);
            if (!integers)
                return wholeRows();
            for (std::size_t row = 0; row < count; ++row)
                values[row].push_back(sql::fromStored(fields[field], (*integers)[row]));
        }
    }
    // Row ids 7, 3, 5 sort the places into 1, 2, 0, and the rows are built as 3, 5, 7. Sorting
    // places leaves the values where they are, and is skipped when the ids came in order.
    std::vector<std::size_t> places(count);
    std::iota(places.begin(), places.end(), 0);
    if (!std::ranges::is_sorted(*rowIds))
        std::ranges::sort(places, {}, [&](std::size_t place) { return (*rowIds)[place]; });
    Records rows;
    rows.reserve(count);
    for (const std::size_t place : places)
        rows.emplace_back(query.shape(), std::move(values[place]), (*rowIds)[place]);
    return rows;
}

std::optional<Record> Store::first(Query query) {
    Records rows = load(query.limit(1));
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

int Store::count(const Query& query) {
    QVariantList bound;
    const QString text = "SELECT count(*)" + sql::source(query, bound);
    return connection_->scalar(text, bound).toInt();
}

std::vector<Decimal> Store::sums(const Query& query, const std::vector<FieldName>& fields,
                                 std::span<const qint64> leftOut) {
    std::vector<Field> summed;
    QStringList columns;
    for (const FieldName name : fields) {
        summed.push_back(query.table()->field(name));
        if (summed.back().kind != Value::Kind::Number)
            throw std::logic_error("The field " + std::string(name) + " is no number and cannot be summed.");
        // The sum of no rows is NULL, which coalesce turns into 0. The sum is taken over scaled
        // integers and so is exact: 10.25 and 0.50 with two decimals are 1025 + 50 = 1075, read
        // back as 10.75.
        columns << "coalesce(sum(" + sql::name(name) + "), 0)";
    }
    std::vector<Decimal> totals(fields.size());
    if (fields.empty())
        return totals;
    QVariantList bound;
    QVariantList leftOutIds;
    const QString test = leftOut.empty() ? QString() : sql::among(leftOut, false, leftOutIds);
    const QString text = "SELECT " + columns.join(", ") + sql::source(query, bound, test);
    connection_->read(text, bound + leftOutIds, [&](const QSqlQuery& row) {
        for (std::size_t field = 0; field < summed.size(); ++field)
            totals[field] = Decimal::fromScaled(row.value(int(field)).toLongLong(), summed[field].decimals);
    });
    return totals;
}

Record Store::create(std::string_view table, Assignments values) {
    Record row(schema::table(table), values);
    if (row.table().has("keyid") && row.keyid().isEmpty())
        row.set("keyid", createguid());
    return row;
}

void Store::save(Record& row) {
    if (row.isNew())
        insertRow(row);
    else if (row.isChanged())
        updateRow(row);
}

void Store::save(Records& rows) {
    // After a failure the rows must be new or changed again, or a second try would pass them over.
    std::vector<Record*> added;
    // A copy is taken before updateRow() stamps and settles the row, so that its unsaved state can
    // be put back whole. The pointers hold because `rows` does not grow meanwhile.
    std::vector<std::pair<Record*, Record>> changed;
    try {
        transaction([&] {
            for (Record& row : rows) {
                if (row.isNew())
                    added.push_back(&row);
                else if (row.isChanged())
                    changed.emplace_back(&row, row);
                save(row);
            }
        });
    } catch (...) {
        for (Record* row : added)
            row->settle(0);
        for (auto& [row, unsaved] : changed)
            *row = std::move(unsaved);
        throw;
    }
}

void Store::insertRow(Record& row) {
    if (stamping_ && row.table().has(stampField))
        row.set(stampField, QDateTime::currentDateTimeUtc());
    QVariantList bound;
    bound.reserve(qsizetype(row.table().fields().size()));
    for (const Field& field : row.table().fields())
        bound << sql::toStored(field, row.at(int(bound.size())));
    touch(row.table());
    row.settle(connection_->write(insertStatement(row.tablePtr()), bound).lastRowId);
}

// The row may hold just some of the fields, so the stamp is looked for in the schema's table: it
// is renewed even when the row does not carry it.
void Store::updateRow(Record& row) {
    const Table& stored = *schema::table(row.table().name());
    const bool stamps = stamping_ && stored.has(stampField);
    QStringList assignments;
    QVariantList bound;
    const auto assign = [&](const Field& field, const Value& value) {
        assignments << sql::name(field.name) + " = ?";
        bound << sql::toStored(field, value);
    };
    // While stamping, a timestamp set in the row gives way to `now`; otherwise the column would
    // stand twice in SET. Under keepingTimestamps() the row's own is written.
    for (const int index : row.changedFields()) {
        if (const Field& field = row.table().fields()[index]; !stamps || field.name != stampField)
            assign(field, row.at(index));
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (stamps)
        assign(stored.field(stampField), now);

    touch(stored);
    const QString text = "UPDATE " + sql::name(stored.name()) + " SET " + assignments.join(", ") + " WHERE row_id = ?";
    // Row ids are not used twice, so the id of a deleted row matches nothing and cannot hit a
    // newer one. The throw comes before settle(), which leaves the changes marked as unsaved.
    if (connection_->write(text, bound << row.rowId()).rows == 0)
        throw Error("The record has been deleted meanwhile, so the changes to it cannot be stored.");
    if (stamps && row.table().has(stampField))
        row.set(stampField, now);
    row.settle(row.rowId());
}

Record Store::insert(std::string_view table, Assignments values) {
    Record row = create(table, values);
    save(row);
    return row;
}

// Rows are loaded and compared instead of being set by one UPDATE, so those that already hold the
// values are neither written, stamped nor counted.
int Store::update(const Query& query, Assignments values) {
    std::vector<FieldName> fields;
    for (const Assignment& assignment : values)
        fields.push_back(assignment.field);
    Records rows = load(Query(query).only(fields));
    for (Record& row : rows)
        row.set(values);
    std::erase_if(rows, [](const Record& row) { return !row.isChanged(); });
    save(rows);
    return int(rows.size());
}

void Store::remove(const Record& row) {
    touch(row.table());
    connection_->write("DELETE FROM " + sql::name(schema::table(row.table().name())->name()) + " WHERE row_id = ?",
                       {row.rowId()});
}

// The conditions alone decide: an order or limit of the query has no effect on what is deleted.
int Store::remove(const Query& query) {
    QVariantList bound;
    const QString text = "DELETE" + sql::source(query, bound);
    touch(*query.table());
    return connection_->write(text, bound).rows;
}

// With no parent rows at all, each child counts as an orphan, and so does a child whose field is
// blank unless some parent's keyid is blank too.
int Store::removeOrphans(std::string_view table, FieldName field, std::string_view parentTable) {
    const Table& children = *schema::table(table);
    // Naming the parent's table keeps "keyid" from meaning the child's own, should the parent have none.
    const QString text = QString("DELETE FROM %1 WHERE %2 NOT IN (SELECT %3.keyid FROM %3)")
                             .arg(sql::name(children.name()), sql::name(children.field(field).name),
                                  sql::name(schema::table(parentTable)->name()));
    touch(children);
    return connection_->write(text).rows;
}

void Store::transaction(const std::function<void()>& work) {
    connection_->transaction(work);
}

qint64 Store::transactionId() const {
    return connection_->transactionId();
}

void Store::onRollback(std::function<void()> undo) {
    connection_->onRollback(std::move(undo));
}

void Store::keepingTimestamps(const std::function<void()>& work) {
    // The old setting returns when this leaves scope, after an exception too, and the end of a
    // nested call does not switch stamping on early.
    const QScopedValueRollback switchedOff(stamping_, false);
    transaction(work);
}

qint64 Store::revision(std::string_view table) const {
    const auto found = revisions_.find(table);
    return found == revisions_.end() ? 0 : found->second;
}

// The map holds a weak pointer and the caller the owning one: dropping the last copy of the
// returned handle ends the watch. Dead entries are swept at the next call.
Store::Watch Store::watch(std::string_view table, std::function<void()> before) {
    std::erase_if(watches_, [](const auto& entry) { return entry.second.expired(); });
    auto kept = std::make_shared<const std::function<void()>>(std::move(before));
    watches_.emplace(table, kept);
    return kept;
}

void Store::touch(const Table& table) {
    ++revisions_[table.name()];
    // Held here while they run, since a watcher may drop its handle as it does.
    std::vector<Watch> watching;
    // The callbacks run after this walk, because one that calls watch() erases and adds entries
    // and could invalidate the iterators.
    for (auto [entry, end] = watches_.equal_range(table.name()); entry != end; ++entry) {
        if (Watch alive = entry->second.lock())
            watching.push_back(std::move(alive));
    }
    for (const Watch& before : watching)
        (*before)();
}

void Store::pack() {
    // VACUUM rewrites the whole file, so damage must be found first. SQLite refuses it inside a
    // transaction, so pack() cannot be used in one.
    verifyPages(*connection_);
    connection_->write("VACUUM");
}

void Store::execute(const QString& sql) {
    // The text may change any table, and is not parsed to find out which, so each counts as
    // changed.
    for (const schema::StoredTable& stored : schema::tables())
        touch(*stored.table);
    connection_->write(sql);
}

} // namespace ordavo
