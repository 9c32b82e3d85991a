#include "ordavo/exchange/registration/download.h"

#include "ordavo/exchange/files.h"
#include "ordavo/store/schema.h"

namespace ordavo::exchange {
namespace {

constexpr int earliestYear = 1900;
constexpr int latestYear = 2999;

QString unquoted(const QString& cell) {
    const QString text = cell.trimmed();
    const bool isQuoted = text.size() >= 2 && text.startsWith('"') && text.endsWith('"');
    return isQuoted ? text.mid(1, text.size() - 2).replace("\"\"", "\"") : text;
}

bool trySet(Record& row, int column, const QString& cell) try {
    const auto value = Value::parse(cell, row.table().fields()[column].kind);
    if (value)
        row.setAt(column, *value);
    return value.has_value();
} catch (const Error&) { // A number too large for its field.
    return false;
}

DownloadLine readLine(const TablePtr& table, int number, const QString& text) {
    DownloadLine line{number, Record(table), {}};
    const QStringList cells = text.split('\t');
    for (int column = 0; column < std::min<qsizetype>(cells.size(), std::ssize(table->fields())); ++column)
        if (const QString cell = unquoted(cells[column]); !trySet(line.row, column, cell))
            line.notANumber = cell;
    return line;
}

} // namespace

void atLine(int number, const std::function<void()>& work) {
    try {
        work();
    } catch (const Error& error) {
        throw Error(QString("Line %1: %2\nNothing has been loaded.").arg(number).arg(error.message()));
    }
}

void DownloadLine::requireNumbers() const {
    if (!notANumber.isEmpty())
        throw Error(QString("\"%1\" is not a number that fits its column.").arg(notANumber));
}

QString DownloadLine::jurisdiction(FieldName field) const {
    QString code = row.code(field);
    if (code.size() != 2)
        throw Error(QString("\"%1\" is not a jurisdiction code.").arg(text(field)));
    return code;
}

Download stageDownload(Store& store, std::string_view stagingTable, const QString& path) {
    const TablePtr& table = schema::table(stagingTable);
    Download download;
    for (const QString& text : readLines(path))
        download.push_back(readLine(table, int(download.size()) + 1, text));
    store.transaction([&] {
        store.remove(Query(stagingTable));
        for (DownloadLine& line : download)
            store.save(line.row);
    });
    return download;
}

void forEachLine(const Download& download, const std::function<void(const DownloadLine&)>& visit) {
    for (const DownloadLine& line : download)
        atLine(line.number, [&] { visit(line); });
}

int readYear(const QString& text) {
    const int year = text.toInt();
    if (year < earliestYear || year > latestYear)
        throw Error(QString("\"%1\" is not a year of four digits.").arg(text));
    return year;
}

QDate readDate(const QString& text, const QString& format) {
    const QDate date = QDate::fromString(text, format);
    // The registration system also writes zeros for no date.
    if (!date.isValid() && text.count('0') + text.count('-') != text.size())
        throw Error(QString("\"%1\" is not a date.").arg(text));
    return date;
}

} // namespace ordavo::exchange
