#include "ordavo/ifta/rate_file.h"

#include "ordavo/core/dates.h"
#include "ordavo/core/error.h"
#include "ordavo/core/text.h"
#include "ordavo/ifta/tax_rates.h"
#include "ordavo/store/store.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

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

/// A value that begins with a double quote may hold commas, line ends and doubled quotes.
QList<QStringList> splitCsv(QString text) {
    text.replace("\r\n", "\n").replace('\r', '\n');
    QList<QStringList> lines{{QString()}};
    bool quoted = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar symbol = text.at(at);
        QString& value = lines.last().last();
        if (symbol == '"' && quoted && QStringView(text).mid(at + 1).startsWith('"'))
            value += text.at(++at);
        else if (symbol == '"' && (quoted || value.trimmed().isEmpty()))
            quoted = !quoted;
        else if (symbol == ',' && !quoted)
            lines.last() << QString();
        else if (symbol == '\n' && !quoted)
            lines << QStringList{QString()};
        else
            value += symbol;
    }
    if (quoted)
        throw Error("The file ends inside a quoted text, so it is incomplete. No rate has been changed.");
    if (lines.last() == QStringList{QString()})
        lines.removeLast();
    return lines;
}

Records readRows(const QString& path) {
    Records rows;
    for (const QStringList& values : splitCsv(readText(path)).mid(1)) {
        Record& row = rows.emplace_back(
            Store::create("clearinghouse_rates", {{"jurname", values.value(0)}, {"c2", values.value(1).trimmed()}}));
        int column = 2;
        for (const Fuel& fuel : fuels)
            row.set(fuel.column, Decimal::parse(values.value(column++).remove('$').remove(' ')).value_or(0));
    }
    return rows;
}

QString nameOf(const Record& row) {
    return row.text("jurname").trimmed();
}

Error unreadableDate(const Record& row) {
    return Error(QString("The date in \"%1\" cannot be read. No rate has been changed.").arg(nameOf(row)));
}

/// A rate that changes within the quarter is listed twice, and a row "Effective 08/01/2024" follows the later one. The
/// earlier one, four rows up, gets its last day into its name: "OHIO [07/31/2024".
void markSupersededRates(Records& rows) {
    static const QRegularExpression effective(R"(EFFECTIVE(?: |$)\D*(\d+[/.-]\d+[/.-]\d+)?)");
    constexpr size_t distance = 4;
    for (size_t at = distance; at < rows.size(); ++at) {
        const QRegularExpressionMatch match = effective.match(rows[at].code("jurname"));
        const QString name = nameOf(rows[at - 1]);
        Record& earlier = rows[at - distance];
        if (!match.hasMatch() || !rows[at - 1].text("c2").startsWith(usUnit) || name.isEmpty() ||
            !nameOf(earlier).startsWith(name))
            continue;
        const QDate change = parseDate(match.captured(1));
        if (!change.isValid())
            throw unreadableDate(rows[at]);
        earlier.set("jurname", name + " [" + dateText(change.addDays(-1)));
    }
}

bool isRateRow(const Record& row) {
    const QString unit = row.text("c2");
    const QString name = nameOf(row);
    return (unit.startsWith(usUnit) || usUnit.startsWith(unit)) && !name.isEmpty() && !name.left(3).contains('#') &&
           !name.contains("FOOT");
}

/// By jurisdiction name, the last day on which the rates apply, and fuel.
using FileRates = std::map<std::tuple<QString, QDate, const Fuel*>, Rates>;

/// A jurisdiction's plain row and its surcharge row come together here.
void addRates(FileRates& rates, const Record& row, QDate quarterEnd) {
    QString name = nameOf(row);
    const bool isSurcharge = name.contains(surchargeMark, Qt::CaseInsensitive);
    name.remove(surchargeMark, Qt::CaseInsensitive);
    const QDate lastDay = name.contains('[') ? parseDate(name.section('[', 1)) : quarterEnd;
    name = name.section('[', 0, 0).section('#', 0, 0).trimmed();
    for (const Fuel& fuel : fuels) {
        const Decimal rate = row.number(fuel.column);
        if (!lastDay.isValid() && rate > 0)
            throw unreadableDate(row);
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
    Records rows = readRows(path);
    advance(readingSteps);
    markSupersededRates(rows);
    advance(datingSteps);

    RateImport result;
    FileRates rates;
    for (const Record& row : rows) {
        if (!isRateRow(row))
            continue;
        result.hasFootnotes |= nameOf(row).contains('#');
        addRates(rates, row, quarterEnd);
    }
    std::erase_if(rates, [](const auto& entry) { return entry.second.tax <= 0 && entry.second.surtax <= 0; });
    if (rates.empty())
        throw Error("The file holds no tax rates in U.S. dollars per gallon. No rate has been changed.");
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
        store.save(rows);
        store.save(stored.rows);
    });
    return result;
}

} // namespace ordavo::ifta
