#include "ordavo/survey/mileage_reports.h"

#include "ordavo/core/error.h"
#include "ordavo/core/file_layout.h"
#include "ordavo/core/text.h"

#include <QRegularExpression>

#include <algorithm>

namespace ordavo::survey {
namespace {

constexpr auto lineBreak = "\r\n";
constexpr auto emptyRow = "\t\t\t\t";

[[noreturn]] void refuse(const QString& reason) {
    throw Error("The mileage report cannot be read: " + reason + ".\nThe trip has not been changed.");
}

/// Miles as a report prints them: never below 0, and at most nine digits before the point.
CellKind miles() {
    constexpr int milesDigits = 9;
    return CellKind::number(milesDigits).notNegative();
}

/// The lines of a table of miles by state, numbered from the report's first line, held against the table's layout.
CheckedLines checkedTable(const FileLayout& layout, const QStringList& lines, qsizetype firstLine) {
    std::vector<SplitLine> split;
    split.reserve(size_t(lines.size()));
    for (const QString& line : lines)
        split.push_back({int(firstLine + std::ssize(split)) + 1, line.split(u'\t')});
    try {
        return checkLayout(layout, split, true);
    } catch (const LayoutFault& fault) {
        const QString problem = fault.problem();
        refuse(QString("on line %1, %2").arg(fault.line()).arg(problem.left(1).toLower() + problem.mid(1)));
    }
}

bool holdsAll(const QString& text, std::initializer_list<const char*> marks) {
    return std::ranges::all_of(marks, [&](const char* mark) { return text.contains(mark); });
}

bool holdsAny(const QString& text, std::initializer_list<const char*> marks) {
    return std::ranges::any_of(marks, [&](const char* mark) { return text.contains(mark); });
}

QStringList linesOf(QString text) {
    return text.remove(u'\r').split(u'\n');
}

QString columnOf(const QString& line, int column) {
    return line.section(u'\t', column, column).trimmed();
}

/// The total of a line that holds "Miles:": the whole text from there to "Time", in any case, read as the miles of the
/// tables are. `at` is the line's, from 0.
Decimal totalMilesIn(const QString& line, qsizetype at) {
    const QString after = line.section("Miles:", 1);
    const CellKind::Reading total = miles().read(after.left(after.indexOf("Time", 0, Qt::CaseInsensitive)));
    if (!total.fault.isEmpty())
        refuse(QString("on line %1, %2 (the total miles)").arg(at + 1).arg(total.fault));
    return total.value.number();
}

Decimal sumOf(const std::vector<JurisdictionMiles>& jurisdictions) {
    Decimal total;
    for (const JurisdictionMiles& jurisdiction : jurisdictions)
        total += jurisdiction.miles;
    return total;
}

/// Whether the jurisdictions make up the total, but for the rounding of each.
bool addsUp(const MileageReport& report) {
    return (sumOf(report.jurisdictions) - report.totalMiles).abs() <= report.jurisdictions.size();
}

/// "Dallas, TX" from a stop's line, in which a zip code and a county may follow.
QString stopCity(const QString& line) {
    static const QRegularExpression cityAndState(R"(^[^,]*, *\S\S)");
    const QString place = line.mid(line.indexOf(u'\t') + 1);
    const QRegularExpressionMatch match = cityAndState.match(place);
    return match.hasMatch() ? match.captured().trimmed() : columnOf(place, 0);
}

/// A jurisdiction's line of PC*MILER's state table, with the cells of the table's heading; rules, totals and lines of
/// countries are none. The cells after the miles, such as the toll miles, are not read.
FileLayout pcMilerStates(const QString& heading) {
    const CellKind any = CellKind::text(0).orBlank();
    std::vector<CellLayout> cells{{"first", any}, {"state", CellKind::jurisdiction()}, {"miles", miles()}};
    while (cells.size() < size_t(heading.count(u'\t') + 1))
        cells.push_back({"more", any});
    return {.rows = {
                {.name = "state line",
                 .cells = std::move(cells),
                 .tells =
                     [](const QStringList& cells) {
                         return cells.size() > 1 && !holdsAny(cells.join(u'\t'), {emptyRow, "TOT", "US", "CAN", "MEX"});
                     },
                 .required = false}}};
}

/// Reads PC*MILER's state table, which runs to the end of the text after its heading. True when its closing total was
/// there.
bool readStateTable(const QStringList& lines, qsizetype heading, MileageReport& report) {
    bool closed = false;
    const qsizetype first = std::min(heading + 1, lines.size());
    const FileLayout layout = pcMilerStates(lines.value(heading));
    for (const CheckedLine& line : checkedTable(layout, lines.sliced(first), first)) {
        closed = closed || (lines[line.number - 1].contains("TOT") && !report.jurisdictions.empty());
        if (line.row)
            report.jurisdictions.push_back({line.text("state"), line["miles"].number()});
    }
    return closed;
}

/// Jurisdiction codes by the names that MileMaker prints, and by themselves.
QHash<QString, QString> codesByName(const Records& states) {
    QHash<QString, QString> codes;
    for (const Record& state : states) {
        if (const QString code = state.code("stcode"); !code.isEmpty()) {
            codes.insert(code, code);
            codes.insert(state.code("stname"), code);
        }
    }
    codes.insert("DIST OF COLUMBIA", "DC");
    return codes;
}

/// "KANSAS CITY, KANSAS" becomes "KANSAS CITY, KS".
QString withStateCode(const QString& place, const QHash<QString, QString>& codes) {
    static const QRegularExpression separator("[, ]+");
    qsizetype longestName = 0;
    for (auto name = codes.keyBegin(); name != codes.keyEnd(); ++name)
        longestName = std::max(longestName, name->size());
    for (const QRegularExpressionMatch& match : separator.globalMatch(place)) {
        // Only the last words of a long place can be a state's name.
        if (QStringView(place).sliced(match.capturedEnd()).trimmed().size() > longestName)
            continue;
        if (const QString code = codes.value(normalized(place.mid(match.capturedEnd()))); !code.isEmpty())
            return place.left(match.capturedEnd()) + code;
    }
    return place;
}

/// "SMB: DALLAS, TX  to CHARLESTON, WV  with ...".
void readRouteEnds(const QString& heading, const QHash<QString, QString>& codes, MileageReport& report) {
    constexpr int longestPlace = 100;
    const QString route = heading.section(heading.contains("SMB:") ? "SMB:" : ":", 1).section("  with ", 0, 0);
    if (!route.contains("  to"))
        refuse("its first line does not say where the trip begins and ends");
    report.departure = withStateCode(route.section("  to", 0, 0).trimmed(), codes);
    report.arrival = withStateCode(route.section("  to", 1).left(longestPlace).trimmed(), codes);
    report.description = QStringList{"[MileMaker]", report.departure, report.arrival}.join(lineBreak);
}

} // namespace

bool looksLike(ReportKind kind, const QString& text, const QString& pcMilerVersion) {
    constexpr int openingLength = 10;
    if (kind == ReportKind::MileMakerStates)
        return holdsAll(text, {"MileMaker", "State", "Non-toll Miles"});
    if (kind == ReportKind::PcMilerDetail)
        return text.left(openingLength).contains("Summary:") && holdsAll(text, {"State/Country", "Dest:"});
    if (pcMilerVersion == "11")
        return holdsAll(text, {"Miles:", "State\tTotal\tToll"});
    if (pcMilerVersion == "12")
        return holdsAll(text, {"Summary:", "State\tTotal\tToll", "TOT"});
    return holdsStateSummary(text) && text.contains("TOT");
}

bool holdsStateSummary(const QString& text) {
    return holdsAll(text, {"Summary:", "State", "Total\tToll"});
}

MileageReport parsePcMiler(const QString& text) {
    const QStringList lines = linesOf(text);
    QStringList cities;
    std::optional<Decimal> total;
    qsizetype at = 0;
    for (; at < lines.size(); ++at) {
        const QString& line = lines[at];
        if (line.contains("Stop")) {
            for (cities.clear(); ++at < lines.size() && !lines[at].contains(emptyRow);)
                cities << stopCity(lines[at]);
            if (!holdsAll(lines.value(at + 1), {"State", "Total\tToll"}))
                ++at; // The line after the list is a rule or a title.
        } else if (line.contains("Miles:")) {
            if (!total || cities.isEmpty())
                total = totalMilesIn(line, at);
        } else if (line.contains("State")) {
            break;
        }
    }
    cities.removeAll(QString());
    if (cities.isEmpty())
        refuse("it lists no stops");

    MileageReport report{.source = MilesSource::PcMiler,
                         .departure = cities.first(),
                         .arrival = cities.last(),
                         .description = cities.join(lineBreak) + lineBreak};
    const bool closed = readStateTable(lines, at, report);
    if (report.jurisdictions.empty())
        refuse("it has no miles by state");
    report.totalMiles = total.value_or(sumOf(report.jurisdictions));
    if (!closed && !(total && addsUp(report)))
        refuse("its table of miles by state is cut off");
    return report;
}

MileageReport parseMileMaker(const QString& text, const Records& states) {
    const QStringList lines = linesOf(text);
    qsizetype header = -1, totals = -1;
    for (qsizetype at = 0; at < lines.size(); ++at) {
        if (lines[at].contains("State\tToll Miles"))
            header = at;
        else if (lines[at].contains("Total") && !lines[at].contains("Total Miles"))
            totals = at;
    }
    if (header < 0)
        refuse("it has no miles by state");
    if (totals < header)
        refuse("its table of miles by state is cut off");

    const QHash<QString, QString> codes = codesByName(states);
    MileageReport report{.source = MilesSource::MileMaker,
                         .routeDetail = lines.first(std::max<qsizetype>(header - 1, 0)).join(QString())};
    readRouteEnds(lines.first(), codes, report);
    // A jurisdiction's name or code, its toll and other miles, its total and a tab at the end, and the totals line
    // after them in the same cells. The miles by kind are not read.
    const auto cells = [](CellLayout first) {
        const CellKind byKind = miles().orBlank();
        return std::vector<CellLayout>{std::move(first),
                                       {"toll miles", byKind},
                                       {"non-toll miles", byKind},
                                       {"miles", miles()},
                                       {"end", CellKind::text(0).orBlank()}};
    };
    const FileLayout layout{
        .rows = {{.name = "totals", .cells = cells({"name", CellKind::text(0)}), .line = int(totals) + 1},
                 {.name = "state line",
                  .cells = cells({"state", CellKind::oneOf(codes.keys(), "a jurisdiction of the table of states")}),
                  .required = false}}};
    for (const CheckedLine& line : checkedTable(layout, lines.sliced(header + 1, totals - header), header + 1)) {
        if (line.is("totals"))
            report.totalMiles = line["miles"].number();
        else if (line.row)
            report.jurisdictions.push_back({codes.value(line.text("state")), line["miles"].number()});
    }
    if (report.jurisdictions.empty())
        refuse("it has no miles by state");
    return report;
}

void takeReport(Store& store, Record& trip, const MileageReport& report) {
    trip.set({{"tripdesc", report.description},
              {"drivinst", report.routeDetail.value_or(trip.text("drivinst"))},
              {"deppoint", report.departure},
              {"arvpoint", report.arrival},
              {"milesrep", report.totalMiles},
              {"flreceipts", true}});
    replaceTripRows(store, trip, report.jurisdictions, report.source);
}

} // namespace ordavo::survey
