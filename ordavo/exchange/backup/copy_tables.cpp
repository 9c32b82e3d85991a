#include "ordavo/exchange/backup/copy_tables.h"

#include "ordavo/core/file_failure.h"
#include "ordavo/core/whole_file.h"
#include "ordavo/exchange/backup/zip.h"
#include "ordavo/exchange/files.h"
#include "ordavo/store/dbf/reader.h"
#include "ordavo/store/dbf/writer.h"
#include "ordavo/store/schema.h"

#include <QDir>
#include <QRegularExpression>

#include <cstdio>

namespace ordavo::exchange {
namespace {

constexpr int rowsBetweenReports = 5000;
const QString containerName = "exportaud";
/// Each backup and restore works in a folder of its own, "work.Xy12Ab", which a start after a kill removes.
const QString workFolderName = "work";
const QString builtName = "archive.zip";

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

/// The live table of a copy table's file, the container's shape for the container's; null for any other file.
const Table* shapeOfFile(const QString& name, bool& isMemoFile) {
    isMemoFile = name.endsWith(".fpt", Qt::CaseInsensitive);
    if (!isMemoFile && !name.endsWith(".dbf", Qt::CaseInsensitive))
        return nullptr;
    const QString stem = name.chopped(4).toLower();
    if (stem == containerName && !isMemoFile)
        return containerShape().get();
    for (const std::string_view table : backedUpTables)
        if (stem == copyName(table))
            return schema::table(table).get();
    return nullptr;
}

/// Whether the sizes that an archive states could come from copy tables. The container has a row for each field.
class EntrySizes {
public:
    QString operator()(const QString& name, quint64 size, QByteArrayView head) {
        const auto quoted = [&](const char* what) { return QString("\"%1\" %2").arg(name, what); };
        bool isMemoFile = false;
        const Table* table = shapeOfFile(name, isMemoFile);
        if (!table)
            return quoted("is no file of a backup");
        if (std::exchange(seen_[name.toLower()], true))
            return QString("it holds \"%1\" twice").arg(name);
        if (isMemoFile) {
            const auto memos = dbf::memoFileSize(head);
            return memos && size <= quint64(std::max<qint64>(*memos, dbf::layout::memoHeaderSize))
                       ? QString()
                       : quoted("is larger than its memos");
        }
        const auto header = dbf::readHeader(head);
        if (!header)
            return quoted("is not a DBF table of a known version");
        if (header->rowSize > dbf::widestRow(*table) || header->firstRow > dbf::largestHeader(*table))
            return quoted("has rows wider than its table's");
        if (table == containerShape().get() && header->rowCount > fieldsOfAllTables())
            return quoted("lists more fields than the tables have");
        const quint64 endMark = 1;
        return size <= quint64(header->firstRow) + quint64(header->rowCount) * quint64(header->rowSize) + endMark
                   ? QString()
                   : quoted("is larger than its rows");
    }

private:
    static qint64 fieldsOfAllTables() {
        qint64 fields = 0;
        for (const std::string_view table : backedUpTables)
            fields += qint64(schema::table(table)->fields().size());
        return fields;
    }

    QHash<QString, bool> seen_;
};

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
    : exports_(paths.exports()), folder_(exports_ + '/' + workFolderName), status_(std::move(status)) {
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
    // Made among the tables, so that whatever a kill leaves of it goes with their folder.
    const QString built = folder_.filePath(builtName);
    try {
        writeZip(built, files, {}, status_);
    } catch (const ZipError& error) {
        throw ZipError(error.code, QString(error.message()).replace(built, zipPath));
    }
    deliver(built, zipPath);
}

void CopyTables::deliver(const QString& built, const QString& zipPath) const {
    try {
        moveFile(built, zipPath);
    } catch (const WriteFailure& failure) {
        throw ZipError(ZipError::Code::CannotCreate,
                       QString("The archive %1 cannot be written: %2.").arg(zipPath, failure.reason));
    }
}

void CopyTables::unpack(const QString& zipPath) {
    if (!extractZip(zipPath, folder_.path(), status_, EntrySizes())
             .contains(containerName + ".dbf", Qt::CaseInsensitive))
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
            const QString from = Paths(folder_.path()).resolve(file);
            if (QFileInfo::exists(from)) // Renamed in place of the last one, so that a kill leaves one or the other.
                std::rename(QFile::encodeName(from).constData(),
                            QFile::encodeName(QDir(exports_).filePath(file)).constData());
            else
                QFile::remove(QDir(exports_).filePath(file));
        }
    }
}

void removeLeftovers(const Paths& paths) {
    static const QRegularExpression workFolder(QString(R"(^%1\.[A-Za-z0-9]{6}$)").arg(workFolderName));
    const auto everything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    for (const QFileInfo& folder :
         QDir(paths.exports()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (!workFolder.match(folder.fileName()).hasMatch() || folder.isSymLink())
            continue;
        // A work folder holds files alone, the tables and the archive; one that holds a folder is none of ours.
        const QFileInfoList entries = QDir(folder.filePath()).entryInfoList(everything);
        if (std::ranges::any_of(entries, [](const QFileInfo& entry) { return entry.isDir() && !entry.isSymLink(); }))
            continue;
        for (const QFileInfo& entry : entries)
            QFile::remove(entry.filePath()); // a link itself, never what it leads to
        QDir().rmdir(folder.filePath());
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
