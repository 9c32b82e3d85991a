#include "ordavo/exchange/registration/download.h"

#include "ordavo/core/jurisdiction_codes.h"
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
    line.cells = int(cells.size());
    for (int column = 0; column < line.cells; ++column) {
        const QString cell = unquoted(cells[column]);
        if (!cell.isEmpty())
            line.filled = column + 1;
        if (column < std::ssize(table->fields()) && !trySet(line.row, column, cell))
            line.notANumber = cell;
    }
    return line;
}

bool isFourDigits(const QString& text) {
    return text.size() == 4 && std::ranges::all_of(text, [](QChar letter) { return letter >= '0' && letter <= '9'; });
}

void requireAtMost(const DownloadLine& line, int columns) {
    if (line.filled > columns)
        throw Error(QString("The line has %1 columns where its layout has %2.").arg(line.filled).arg(columns));
}

} // namespace

void atLine(int number, const std::function<void()>& work) {
    try {
        work();
    } catch (const Error& error) {
        throw Error(QString("Line %1: %2\nNothing has been loaded.").arg(number).arg(error.message()));
    }
}

void DownloadLine::requireColumns(int columns, int mayLackEmpty) const {
    requireAtMost(*this, columns);
    if (cells < columns - (ended ? mayLackEmpty : 0))
        throw Error(QString("The line has %1 of its layout's %2 columns%3.")
                        .arg(cells)
                        .arg(columns)
                        .arg(ended ? "" : ", so the file is cut short"));
}

void DownloadLine::requireUncut(const QStringList& firstCells) const {
    const QString first = row.at(0).toString().trimmed();
    if (!ended && filled == 1 &&
        std::ranges::any_of(firstCells, [&](const QString& cell) { return cell.startsWith(first); }))
        throw Error("The file ends inside the line, so it is cut short.");
}

void DownloadLine::requireNumbers() const {
    if (!notANumber.isEmpty())
        throw Error(QString("\"%1\" is not a number that fits its column.").arg(notANumber));
}

QString DownloadLine::jurisdiction(FieldName field) const {
    QString code = row.code(field);
    if (!isJurisdictionCode(code))
        throw Error(QString("\"%1\" is not a jurisdiction code.").arg(text(field)));
    return code;
}

Download stageDownload(Store& store, std::string_view stagingTable, const QString& path) {
    const TablePtr& table = schema::table(stagingTable);
    bool endsInLineEnd = true;
    Download download;
    for (const QString& text : readLines(path, &endsInLineEnd)) {
        DownloadLine& line = download.emplace_back(readLine(table, int(download.size()) + 1, text));
        // Whatever kind of line it is, its table has no room for more.
        atLine(line.number, [&] { requireAtMost(line, int(table->fields().size())); });
    }
    if (!download.empty())
        download.back().ended = endsInLineEnd;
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
    const int year = isFourDigits(text) ? text.toInt() : 0;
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
