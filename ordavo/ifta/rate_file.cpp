#include "ordavo/ifta/rate_file.h"

#include "ordavo/core/dates.h"
#include "ordavo/core/error.h"
#include "ordavo/core/file_layout.h"
#include "ordavo/core/text.h"
#include "ordavo/ifta/tax_rates.h"
#include "ordavo/store/schema.h"
#include "ordavo/store/store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <ranges>
#include <set>

namespace ordavo::ifta {
namespace {

struct Fuel {
    FieldName column;
    const char* name;
    const char* code;
};

/// In the order of the file's columns.
constexpr Fuel fuels[] = {
    {"gasoline", "Gasoline", "GASOLINE"},
    {"diesel", "Diesel", "DIESEL"},
    {"gasohol", "Gasohol", "GASOHOL"},
    {"propane", "Propane", "PROPANE"},
    {"naturalgas", "LNG", "NATURALGAS"},
    {"cng", "CNG", "CNG"},
    {"ethanol", "Ethanol", "ETOH"},
    {"methanol", "Methanol", "MEOH"},
    {"e85", "E85", "E85"},
    {"m85", "M85", "M85"},
    {"a55", "A55", "A55"},
};

const QString usUnit = "U.S.";
const QString canadianUnit = "Can.";
const QString surchargeMark = "SURCHG";

/// The progress that reading the file, dating its changes and summing its rates stand for.
constexpr int readingSteps = 5, datingSteps = 5, summingSteps = 51;

QString readText(const QString& path) {
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        throw Error(QString("The file %1 cannot be read: %2").arg(path, file.errorString()));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

/// One line of the file, or more where a quoted value holds line ends.
struct Line {
    int number; ///< Where it begins, from 1.
    QStringList values;
};

/// The file's rows in their order, the heading's number of columns, and where each row stands in the file.
struct FileRows {
    QString path;
    qsizetype columns = 0;
    /// Whether its last line has its line end, as a file that was not cut inside it has.
    bool endsInLineEnd = true;
    Records rows;
    std::vector<Line> lines;

    [[noreturn]] void refuse(const QString& reason) const {
        throw RateFileRefused(QString("The rate file %1 cannot be imported: %2. No rate has been changed.")
                                  .arg(QDir::toNativeSeparators(path), reason));
    }
    [[noreturn]] void refuse(size_t row, const QString& reason) const {
        refuse(QString("on line %1, %2").arg(lines[row].number).arg(reason));
    }
};

/// A value that begins with a double quote may hold commas, line ends and doubled quotes.
std::vector<Line> splitCsv(QString text, const FileRows& file) {
    text.replace("\r\n", "\n").replace('\r', '\n');
    std::vector<Line> lines{{1, {QString()}}};
    int number = 1;
    bool quoted = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar symbol = text.at(at);
        QString& value = lines.back().values.last();
        if (symbol == '\n')
            ++number;
        if (symbol == '"' && quoted && QStringView(text).mid(at + 1).startsWith('"'))
            value += text.at(++at);
        else if (symbol == '"' && (quoted || value.trimmed().isEmpty()))
            quoted = !quoted;
        else if (symbol == ',' && !quoted)
            lines.back().values << QString();
        else if (symbol == '\n' && !quoted)
            lines.push_back({number, {QString()}});
        else
            value += symbol;
    }
    if (quoted)
        file.refuse(
            QString("on line %1, a quoted text is never closed, so the file is incomplete").arg(lines.back().number));
    if (lines.back().values == QStringList{QString()})
        lines.pop_back();
    return lines;
}

/// A row of rates has the heading's cells, a quoted value holding commas: a row of other cells would put its rates
/// under other fuels. A note holds nothing after its unit, such as "FOOTNOTES" or an effective date, gives no rate and
/// may be shorter. Empty rows are no row.
FileLayout layoutOf(const FileRows& file) {
    const CellKind any = CellKind::text(0).orBlank();
    std::vector<CellLayout> cells(size_t(file.columns), {"other", any});
    for (size_t fuel = 0; fuel < std::size(fuels) && fuel + 2 < cells.size(); ++fuel)
        cells[fuel + 2] = {fuels[fuel].name,
                           CellKind::dollars(schema::table("clearinghouse_rates")->field(fuels[fuel].column))};
    const auto isNote = [](const QStringList& cells) {
        return std::ranges::all_of(cells | std::views::drop(2),
                                   [](const QString& cell) { return cell.trimmed().isEmpty(); });
    };
    return {.rows = {{.name = "note", .tells = isNote, .required = false, .anyWidth = true},
                     {.name = "rates", .cells = std::move(cells), .required = false}},
            .whose = "the heading"};
}

/// The rows after the heading, held against the layout.
CheckedLines checkRows(const FileRows& file, const FileLayout& layout, const std::vector<Line>& lines) {
    std::vector<SplitLine> rows;
    rows.reserve(lines.size());
    for (const Line& line : lines | std::views::drop(1))
        rows.push_back({line.number, line.values});
    try {
        return checkLayout(layout, rows, file.endsInLineEnd);
    } catch (const LayoutFault& fault) {
        const QString problem = fault.problem();
        file.refuse(QString("on line %1, %2").arg(fault.line()).arg(problem.left(1).toLower() + problem.mid(1)));
    }
}

FileRows readRows(const QString& path) {
    FileRows file{path};
    if (const qint64 size = QFileInfo(path).size(); size > largestRateFile)
        file.refuse(QString("it is %1 bytes long, far more than any table of rates, so it is no rate file")
                        .arg(Decimal(size).toGroupedString(0)));
    const QString text = readText(path);
    file.endsInLineEnd = text.isEmpty() || text.endsWith('\n') || text.endsWith('\r');
    std::vector<Line> lines = splitCsv(text, file);
    if (!lines.empty())
        file.columns = lines.front().values.size();
    const FileLayout layout = layoutOf(file);
    const CheckedLines checked = checkRows(file, layout, lines);
    file.lines.assign(std::make_move_iterator(lines.begin() + std::min<qsizetype>(1, std::ssize(lines))),
                      std::make_move_iterator(lines.end()));
    for (size_t at = 0; at < file.lines.size(); ++at) {
        const QStringList& values = file.lines[at].values;
        Record& row = file.rows.emplace_back(
            Store::create("clearinghouse_rates", {{"jurname", values.value(0)}, {"c2", values.value(1).trimmed()}}));
        // Those of a note, and of fuels that the file has no column for, are 0.
        for (size_t fuel = 0; fuel < std::size(fuels); ++fuel)
            row.set(fuels[fuel].column, checked[at].is("rates") && fuel + 2 < checked[at].values.size()
                                            ? checked[at].values[fuel + 2]
                                            : Value(0));
    }
    return file;
}

QString nameOf(const Record& row) {
    return row.text("jurname").trimmed();
}

[[noreturn]] void refuseDate(const FileRows& file, size_t row) {
    file.refuse(row, QString("the date in \"%1\" cannot be read").arg(nameOf(file.rows[row])));
}

/// A rate that changes within the quarter is listed twice, and a row "Effective 08/01/2024" follows the later one. The
/// earlier one, four rows up, gets its last day into its name: "OHIO [07/31/2024".
void markSupersededRates(FileRows& file) {
    static const QRegularExpression effective(R"(EFFECTIVE(?: |$)\D*(\d+[/.-]\d+[/.-]\d+)?)");
    constexpr size_t distance = 4;
    Records& rows = file.rows;
    for (size_t at = distance; at < rows.size(); ++at) {
        const QRegularExpressionMatch match = effective.match(rows[at].code("jurname"));
        const QString name = nameOf(rows[at - 1]);
        Record& earlier = rows[at - distance];
        if (!match.hasMatch() || !rows[at - 1].text("c2").startsWith(usUnit) || name.isEmpty() ||
            !nameOf(earlier).startsWith(name))
            continue;
        const QDate change = parseDate(match.captured(1));
        if (!change.isValid())
            refuseDate(file, at);
        earlier.set("jurname", name + " [" + dateText(change.addDays(-1)));
    }
}

bool isRateRow(const Record& row) {
    const QString unit = row.text("c2");
    const QString name = nameOf(row);
    return (unit.startsWith(usUnit) || usUnit.startsWith(unit)) && !name.isEmpty() && !name.left(3).contains('#') &&
           !name.contains("FOOT");
}

bool hasUnit(const Record& row, const QString& unit) {
    return row.text("c2").startsWith(unit);
}

/// A file cut short at a line's end, after a jurisdiction's U.S. rates where every other has Canadian ones next. Cuts
/// inside a row the layout finds.
void refuseCutFile(const FileRows& file) {
    const auto followedByCanadian = [&](size_t row) {
        return row + 1 < file.rows.size() && hasUnit(file.rows[row + 1], canadianUnit);
    };
    std::optional<size_t> lastUs;
    for (size_t row = 0; row < file.rows.size(); ++row) {
        if (!hasUnit(file.rows[row], usUnit))
            continue;
        if (lastUs && !followedByCanadian(*lastUs))
            return; // Not every jurisdiction has Canadian rates.
        lastUs = row;
    }
    if (lastUs && *lastUs > 0 && !followedByCanadian(*lastUs))
        file.refuse(*lastUs, QString("the U.S. rates of %1 have no Canadian rates after them, so the file is cut short")
                                 .arg(nameOf(file.rows[*lastUs])));
}

/// By jurisdiction name, the last day on which the rates apply, and fuel.
using FileRates = std::map<std::tuple<QString, QDate, const Fuel*>, Rates>;

/// A jurisdiction's plain row and its surcharge row come together here.
void addRates(FileRates& rates, const FileRows& file, size_t at, QDate quarterEnd) {
    const Record& row = file.rows[at];
    QString name = nameOf(row);
    const bool isSurcharge = name.contains(surchargeMark, Qt::CaseInsensitive);
    name.remove(surchargeMark, Qt::CaseInsensitive);
    const QDate lastDay = name.contains('[') ? parseDate(name.section('[', 1)) : quarterEnd;
    name = name.section('[', 0, 0).section('#', 0, 0).trimmed();
    for (const Fuel& fuel : fuels) {
        const Decimal rate = row.number(fuel.column);
        if (!lastDay.isValid() && rate > 0)
            refuseDate(file, at);
        Rates& both = rates[{name, lastDay, &fuel}];
        (isSurcharge ? both.surtax : both.tax) += rate;
    }
}

/// The stored rates of some days. A rate without a jurisdiction code is told from others by its name.
class StoredRates {
public:
    StoredRates(Store& store, const FileRates& rates) {
        std::set<QDate> days;
        for (const auto& entry : rates)
            days.insert(std::get<QDate>(entry.first));
        for (const QDate day : days) {
            for (Record& row : store.load(Query("iftataxes").where("qtrenddt", day))) {
                if (places_.try_emplace(keyOf(row), rows.size()).second)
                    rows.push_back(std::move(row));
            }
        }
    }

    void write(Assignments values) {
        Record row = Store::create("iftataxes", values);
        if (const auto [place, isNew] = places_.try_emplace(keyOf(row), rows.size()); isNew)
            rows.push_back(std::move(row));
        else
            rows[place->second].set(values);
    }

    Records rows;

private:
    using Key = std::tuple<QString, QString, QString, QDate>;

    static Key keyOf(const Record& row) {
        const QString code = row.text("stcd");
        return {code, code.isEmpty() ? row.code("stnm") : QString(), row.text("fueltypcd"), row.date("qtrenddt")};
    }

    std::map<Key, size_t> places_;
};

} // namespace

QDate quarterOfRateFile(const QString& stem) {
    static const QRegularExpression endsInYear("[1-9][0-9]{3}$");
    const QRegularExpressionMatch year = endsInYear.match(stem);
    for (int quarter = 1; quarter <= 4 && year.hasMatch(); ++quarter) {
        if (stem.left(2).contains(QString::number(quarter)))
            return endofmonth(QDate(year.captured().toInt(), quarter * 3, 1));
    }
    return {};
}

QString getstatecode(const QString& name, const Records& jurlist) {
    if (name.startsWith("Penn S"))
        return "PA";
    const QString wanted = normalized(name).section(" #", 0, 0).section(' ' + surchargeMark, 0, 0).trimmed();
    for (const Record& jurisdiction : jurlist) {
        if (!wanted.isEmpty() && jurisdiction.code("stnm").startsWith(wanted))
            return jurisdiction.code("stcd");
    }
    return {};
}

RateImport importRateFile(Store& store, const QString& path, QDate quarterEnd,
                          const std::function<void(int)>& advance) {
    FileRows file = readRows(path);
    refuseCutFile(file);
    advance(readingSteps);
    markSupersededRates(file);
    advance(datingSteps);

    RateImport result;
    FileRates rates;
    for (size_t at = 0; at < file.rows.size(); ++at) {
        if (!isRateRow(file.rows[at]))
            continue;
        result.hasFootnotes |= nameOf(file.rows[at]).contains('#');
        addRates(rates, file, at, quarterEnd);
    }
    std::erase_if(rates, [](const auto& entry) { return entry.second.tax <= 0 && entry.second.surtax <= 0; });
    if (rates.empty())
        file.refuse("it holds no tax rates in U.S. dollars per gallon");
    advance(summingSteps);

    const Records jurlist = store.load(Query("jurlist"));
    StoredRates stored(store, rates);
    for (const auto& [key, rate] : rates) {
        const auto& [name, lastDay, fuel] = key;
        const QString code = getstatecode(name, jurlist);
        if (code.isEmpty() && !result.unknownNames.contains(name))
            result.unknownNames << name;
        stored.write({{"stnm", name},
                      {"stcd", code},
                      {"fueltyp", fuel->name},
                      {"fueltypcd", fuel->code},
                      {"qtrenddt", lastDay},
                      {"taxamt", rate.tax},
                      {"surtaxamt", rate.surtax},
                      {"usdllr", true},
                      {"usgal", true}});
        ++result.rates;
        advance(1);
    }
    store.transaction([&] {
        store.remove(Query("clearinghouse_rates"));
        store.save(file.rows);
        store.save(stored.rows);
    });
    return result;
}

} // namespace ordavo::ifta
