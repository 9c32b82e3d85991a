#include "ordavo/exchange/backup/copy_tables.h"

#include "ordavo/exchange/backup/zip.h"
#include "ordavo/store/dbf/reader.h"
#include "ordavo/store/dbf/writer.h"
#include "ordavo/store/schema.h"

#include <QDir>

namespace ordavo::exchange {
namespace {

constexpr int rowsBetweenReports = 5000;
const QString containerName = "exportaud";

const TablePtr& containerShape() {
    static const TablePtr shape = makeTable("exportaud", {field::text("table", 40), field::text("field", 40),
                                                          field::text("column", 10), field::number("rows")});
    return shape;
}

QString copyName(std::string_view table) {
    return QString::fromUtf8(table.data(), qsizetype(table.size())) + 'x';
}

[[noreturn]] void refuse(const QString& reason) {
    throw Error(QString("This is not a sound backup: %1.").arg(reason));
}

bool hasField(const Table& table, FieldName name, Value::Kind kind) {
    return table.has(name) && table.field(name).kind == kind;
}

} // namespace

/// An open copy table, with the live field that each of its columns fills.
class CopyTables::Source {
public:
    Source(const QString& path, TablePtr live, const Records& container)
        : reader_(path, dbf::Dialect::Lossless), live_(std::move(live)), name_(copyName(live_->name())) {
        for (const Field& field : live_->fields())
            blanks_.push_back(Value::blank(field.kind));
        for (const Record& entry : container)
            if (entry.text("table") == name_)
                link(entry);
        for (const FieldName key : {"keyid", "taxpayerid"})
            if (live_->has(key) && std::ranges::count(links_, live_->indexOf(key), &Link::field) == 0)
                refuse(QString("the table %1 has no keys").arg(name_));
    }

    void forEach(const std::function<void(Record&&)>& visit) {
        reader_.forEach([&](Record&& copy) {
            std::vector<Value> values = blanks_;
            for (const auto [column, index] : links_) {
                const Field& field = live_->fields()[index];
                values[index] = field.fit(copy.at(column));
                if (field.kind == Value::Kind::Text && values[index] != copy.at(column))
                    refuse(QString("a text in %1 is too long for the field %2").arg(name_, field.name.c_str()));
            }
            visit(Record(live_, std::move(values), 0));
        });
    }

private:
    struct Link {
        int column;
        int field;
    };

    void link(const Record& entry) {
        const std::string field = entry.text("field").toStdString();
        const std::string column = entry.text("column").toStdString();
        if (entry.number("rows") != reader_.rowCount())
            refuse(QString("rows of the table %1 are missing").arg(name_));
        if (!live_->has(field))
            return;
        if (!hasField(*reader_.table(), column, live_->field(field).kind))
            refuse(QString("the table %1 lacks the field %2").arg(name_, field.c_str()));
        links_.push_back({reader_.table()->indexOf(column), live_->indexOf(field)});
    }

    dbf::Reader reader_;
    TablePtr live_;
    QString name_;
    std::vector<Value> blanks_;
    std::vector<Link> links_;
};

CopyTables::CopyTables(const Paths& paths, StatusLine status)
    : exports_(paths.exports()), folder_(exports_ + "/work"), status_(std::move(status)) {
    if (!folder_.isValid())
        throw Error(QString("Ordavo cannot write in the folder %1: %2.").arg(exports_, folder_.errorString()));
}

void CopyTables::fill(Store& store, const std::function<Query(std::string_view)>& rowsOf) {
    dbf::Writer container(pathOf(containerName), containerShape());
    for (const std::string_view name : backedUpTables) {
        const TablePtr& table = schema::table(name);
        dbf::Writer writer(pathOf(copyName(name)), table);
        qint64 rows = 0;
        store.forEach(rowsOf(name), [&](Record&& row) {
            writer.add(row);
            report("Copying", name, ++rows);
        });
        writer.finish();
        for (int index = 0; const std::string& column : dbf::shortNames(*table))
            container.add(Record(containerShape(), {{"table", copyName(name)},
                                                    {"field", table->fields()[index++].name.c_str()},
                                                    {"column", column.c_str()},
                                                    {"rows", rows}}));
    }
    container.finish();
}

void CopyTables::pack(const QString& zipPath) const {
    QStringList files;
    for (const QFileInfo& file : QDir(folder_.path()).entryInfoList(QDir::Files))
        files << file.filePath();
    writeZip(zipPath, files, {}, status_);
}

void CopyTables::unpack(const QString& zipPath) {
    if (!extractZip(zipPath, folder_.path(), status_).contains(containerName + ".dbf", Qt::CaseInsensitive))
        refuse("it holds no audit tables");
    dbf::Reader container(pathOf(containerName));
    for (const Field& field : containerShape()->fields())
        if (!hasField(*container.table(), field.name, field.kind))
            refuse("its list of tables is damaged");
    container_ = container.rows();
    for (const std::string_view table : backedUpTables)
        open(table);
}

void CopyTables::forEach(std::string_view table, const std::function<void(Record&&)>& visit) const {
    qint64 rows = 0;
    open(table).forEach([&](Record&& row) {
        visit(std::move(row));
        report("Restoring", table, ++rows);
    });
}

void CopyTables::keep() {
    QStringList names = {containerName};
    std::ranges::transform(backedUpTables, std::back_inserter(names), copyName);
    for (const QString& name : names) {
        for (const QString& file : {name + ".dbf", name + ".fpt"}) {
            const QString kept = QDir(exports_).filePath(file);
            QFile::remove(kept);
            QFile::rename(Paths(folder_.path()).resolve(file), kept);
        }
    }
}

QString CopyTables::pathOf(const QString& name) const {
    return Paths(folder_.path()).resolve(name + ".dbf");
}

CopyTables::Source CopyTables::open(std::string_view table) const {
    return {pathOf(copyName(table)), schema::table(table), container_};
}

void CopyTables::report(const char* verb, std::string_view table, qint64 rows) const {
    if (rows % rowsBetweenReports == 0)
        status_(QString("%1 %2: %3 rows").arg(verb, std::string(table).c_str(), Decimal(rows).toGroupedString(0)));
}

} // namespace ordavo::exchange
