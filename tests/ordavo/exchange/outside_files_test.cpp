#include "ordavo/exchange/files.h"
#include "ordavo/exchange/registration/inloads.h"
#include "ordavo/ifta/rate_file.h"
#include "ordavo/store/schema.h"
#include "tests/ordavo/support/store_test.h"
#include "tests/support/locations.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <map>
#include <set>

// Every reader of a file from outside, over its sample cut at every byte and with its cells dropped, doubled or
// replaced: each such file is refused whole, or loaded as exactly the whole lines that it holds.

namespace ordavo::exchange {
namespace {

/// The tables that the readers write.
const char* const written[] = {"taxpayer", "if_qtr",  "if_qtrjr", "taxpayer_irp", "contacts",
                               "ir_yr",    "ir_yrjr", "trucks",   "iftataxes",    "clearinghouse_rates",
                               "qzifta",   "qzirp",   "qztrucks"};

struct Sample {
    const char* name;
    /// Of cells; none for the XML, which has one value to a line, replaced but neither dropped nor doubled.
    char separator;
    std::function<void(Store&, Context&, const QString& path)> load;
    /// Cells that hold any text of their width, and so may take a replacement: the line (0 for any), the cell as the
    /// sample writes it, and the replacement.
    std::set<std::tuple<int, QString, QString>> texts = {};
    /// The lines of the sample that are tried, from 1; all when none are given.
    std::vector<int> lines = {};
    /// The whole lines that a file of this kind has at least, as its fixed lines and a first line of figures: fewer
    /// are a file cut short.
    int fewestLines = 0;
    /// Whether a note, a line that holds nothing after its second cell, may have other cells than the heading: it is
    /// then loaded as the same note with the heading's cells.
    bool notesOfAnyWidth = false;
};

std::function<void(Store&, Context&, const QString&)> download(const char* table,
                                                               void (*take)(Store&, Context&, const Download&)) {
    // As the form does: the file is staged and taken in one transaction.
    return [=](Store& store, Context& context, const QString& path) {
        store.transaction([&] { take(store, context, stageDownload(store, table, path)); });
    };
}

const QStringList numbers = {"0,5", "1,2,3"};
const QStringList codes = {"Nevada", "';", ""};

const Sample samples[] = {
    {"registration/ifta.txt", '\t', download("qzifta", getifta), {{0, "40017", "0,5"}, {0, "40017", "1,2,3"}}, {}, 3},
    {"registration/irp.txt",
     '\t',
     download("qzirp", getirp),
     // A carrier's contact may lack a state.
     {{0, "40017", "0,5"}, {0, "40017", "1,2,3"}, {3, "NV", ""}, {4, "Dana Whitlock", ""}},
     {},
     5},
    {"registration/vehicles.txt",
     '\t',
     download("qztrucks", getvehicles),
     // A unit number, and a vehicle type of two characters.
     {{0, "101", "0,5"}, {0, "101", "1,2,3"}, {0, "TT", "';"}, {0, "TT", ""}, {0, "TK", "';"}, {0, "TK", ""}},
     {},
     1},
    {"registration/irp.xml",
     '\0',
     [](Store& store, Context& context, const QString& path) { getxmlirp(store, context, readLines(path)); },
     // The account, USDOT, fleet and unit numbers are texts.
     {{0, "40017", "0,5"},
      {0, "40017", "1,2,3"},
      {0, "9900417", "0,5"},
      {0, "9900417", "1,2,3"},
      {0, "002", "0,5"},
      {0, "002", "1,2,3"},
      {0, "204", "0,5"},
      {0, "204", "1,2,3"},
      {0, "203", "0,5"},
      {0, "203", "1,2,3"}},
     {},
     // Up to the closing root tag.
     60},
    // The heading and one row of each kind: plain and surcharge rows with their Canadian ones, a footnote marker, a
    // change within the quarter, an empty row and the footnotes.
    {"3Q2024.csv",
     ',',
     [](Store& store, Context&, const QString& path) {
         ifta::importRateFile(store, path, {2024, 9, 30});
     },
     {},
     {1, 2, 3, 24, 25, 26, 27, 32, 33, 34, 35, 70, 71, 72, 73, 74, 75, 76, 127, 128},
     0,
     true},
};

/// What a try gave: nothing for a refusal, else the stored rows without their keys and time stamps.
using Outcome = std::optional<QByteArray>;

class OutsideFiles : public StoreTest {
protected:
    OutsideFiles() {
        // Every try is undone, so nothing needs to reach the disk.
        store.execute("PRAGMA synchronous = OFF");
        addNewTaxpayer(store, context);
    }

    /// The written tables' rows, with or without the fields that differ from one load to the next: keys, time stamps
    /// and the staged lines. One statement reads them all, on the store's own connection.
    QString dump(bool whole) {
        std::optional<QSqlQuery>& query = whole ? everything_ : contents_;
        if (!query) {
            QStringList selects;
            for (const char* table : written) {
                if (!whole && QByteArray(table).startsWith("qz"))
                    continue;
                QStringList fields;
                for (const Field& field : schema::table(table)->fields())
                    if (whole ||
                        (field.kind != Value::Kind::DateTime && !QString::fromStdString(field.name).endsWith("keyid")))
                        fields << QString("quote(%1)").arg(QString::fromStdString(field.name));
                selects << QString("SELECT '%1', (SELECT group_concat(%2, char(10)) FROM %1)")
                               .arg(table, fields.join("||'|'||"));
            }
            query.emplace(connection());
            query->setForwardOnly(true);
            if (!query->prepare(selects.join(" UNION ALL ")))
                throw std::runtime_error("The test cannot read the tables.");
        }
        if (!query->exec())
            throw std::runtime_error("The test cannot read the tables.");
        QString text;
        while (query->next())
            text += query->value(0).toString() + '\n' + query->value(1).toString() + '\n';
        query->finish();
        return text;
    }

    QSqlDatabase connection() const {
        for (const QString& name : QSqlDatabase::connectionNames())
            if (QSqlDatabase::database(name, false).databaseName() == paths.database())
                return QSqlDatabase::database(name, false);
        throw std::runtime_error("The test finds no connection to the store.");
    }

    QString contextShown() const {
        return context.gauditid + context.gtaxpayername + context.gtaxtypecode + context.gyearirpid +
               context.gqtrkeyid + context.gfleet_no;
    }

    /// Loads the bytes and undoes it. A refusal must leave every table and the context as they were.
    Outcome attempt(const Sample& sample, const QByteArray& bytes, QString* loaded = nullptr) {
        const QString path = home.filePath(QFileInfo(sample.name).fileName());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            throw std::runtime_error("The test cannot write its file.");
        file.close();
        struct Undo {};
        Outcome outcome;
        const QString before = contextShown();
        try {
            store.transaction([&] {
                try {
                    sample.load(store, context, path);
                    const QString rows = dump(false);
                    outcome = QCryptographicHash::hash(rows.toUtf8(), QCryptographicHash::Sha1);
                    if (loaded)
                        *loaded = rows;
                } catch (const Error&) {
                    if (dump(true) != untouched_ || contextShown() != before)
                        fault("refused, but not whole", bytes);
                }
                throw Undo{};
            });
        } catch (const Undo&) {
        }
        return outcome;
    }

    void fault(const char* what, const QByteArray& bytes) {
        if (++faults_ <= 10)
            ADD_FAILURE() << what << ":\n" << bytes.left(600).toStdString();
    }

    void expect(bool sound, const char* what, const QByteArray& bytes) {
        if (!sound)
            fault(what, bytes);
    }

    std::optional<QSqlQuery> everything_, contents_;
    QString untouched_;
    int faults_ = 0;
};

/// The bytes as lines with their line ends.
QList<QByteArray> linesOf(const QByteArray& bytes) {
    QList<QByteArray> lines;
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype end = bytes.indexOf('\n', at);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        lines << bytes.mid(at, next - at);
        at = next;
    }
    return lines;
}

/// The cells of a line; a comma-separated cell may stand in double quotes and hold commas.
QList<QByteArray> cellsOf(const QByteArray& line, char separator) {
    QList<QByteArray> cells{{}};
    bool quoted = false;
    for (const char symbol : line) {
        quoted ^= separator == ',' && symbol == '"';
        if (symbol == separator && !quoted)
            cells << QByteArray();
        else
            cells.last() += symbol;
    }
    return cells;
}

QByteArray lineEndOf(const QByteArray& line) {
    return line.endsWith("\r\n") ? "\r\n" : line.endsWith('\n') ? "\n" : "";
}

TEST_F(OutsideFiles, AreRefusedWholeOrLoadedAsTheWholeLinesTheyHoldWhereverTheyAreCutOrChanged) {
    static const QRegularExpression number(R"(^(\$ )?-?[0-9][0-9.,]*$)");
    static const QRegularExpression code("^[A-Z]{2}$");
    static const QRegularExpression xmlValue(">([^<]+)<");
    untouched_ = dump(true);
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.name);
        QList<QByteArray> lines = linesOf(readFile(locations::source(QString("samples/") + sample.name)));
        if (!sample.lines.empty()) {
            QList<QByteArray> kept;
            for (const int line : sample.lines)
                kept << lines.value(line - 1);
            lines = kept;
        }
        const QByteArray whole = lines.join();
        const auto without = [&](qsizetype skipped, const QByteArray& instead) {
            QByteArray bytes;
            for (qsizetype at = 0; at < lines.size(); ++at)
                bytes += at == skipped ? instead : lines[at];
            return bytes;
        };
        const Outcome original = attempt(sample, whole);
        ASSERT_TRUE(original) << "The sample itself is refused.";

        // Cut: what it loads is what the lines before the cut load.
        std::map<qsizetype, Outcome> wholeLines;
        const auto wholeLinesUpTo = [&](qsizetype length) -> const Outcome& {
            if (!wholeLines.contains(length))
                wholeLines[length] = attempt(sample, whole.left(length));
            return wholeLines[length];
        };
        for (qsizetype length = 0; length < whole.size(); ++length) {
            const QByteArray cut = whole.left(length);
            // A cut just before a line's end leaves the line whole, and one after its CR has ended it.
            const bool isBeforeLineEnd = whole[length] == '\n' || (whole[length] == '\r' && !cut.endsWith('\r'));
            const qsizetype ended = cut.endsWith('\r') ? length
                                    : isBeforeLineEnd  ? whole.indexOf('\n', length) + 1
                                                       : cut.lastIndexOf('\n') + 1;
            if (ended == length) {
                const qsizetype held = cut.count('\n') + (cut.endsWith('\r') ? 1 : 0);
                expect(!wholeLinesUpTo(length) || held >= sample.fewestLines, "loaded though cut short", cut);
                continue;
            }
            const Outcome outcome = attempt(sample, cut);
            expect(!outcome || outcome == wholeLinesUpTo(ended), "loaded other than its whole lines", cut);
        }

        // Changed: refused, or what the line holds, or, where the line has become one of no kind, what the others
        // hold.
        for (qsizetype at = 0; at < lines.size(); ++at) {
            const QByteArray end = lineEndOf(lines[at]);
            const QByteArray line = lines[at].chopped(end.size());
            const Outcome others = attempt(sample, without(at, {}));
            const auto asFullNote = [&](const QByteArray& changed) -> Outcome {
                QList<QByteArray> cells = cellsOf(changed, sample.separator);
                const bool isNote = std::all_of(cells.begin() + std::min<qsizetype>(2, cells.size()), cells.end(),
                                                [](const QByteArray& cell) { return cell.trimmed().isEmpty(); });
                if (!sample.notesOfAnyWidth || !isNote)
                    return std::nullopt;
                cells.resize(std::max<qsizetype>(2, cellsOf(lines[0], sample.separator).size()));
                return attempt(sample, without(at, cells.join(sample.separator) + end));
            };
            const auto tryChange = [&](const QByteArray& changed, const QString& cell, const QString& replacement) {
                QString rows;
                const Outcome outcome = attempt(sample, without(at, changed + end), &rows);
                const bool isText =
                    (sample.texts.contains({0, cell, replacement}) ||
                     sample.texts.contains({int(at) + 1, cell, replacement})) &&
                    (replacement.isEmpty() || rows.contains('\'' + QString(replacement).replace('\'', "''") + '\''));
                expect(!outcome || outcome == original || outcome == others || isText || outcome == asFullNote(changed),
                       "loaded what the line does not hold", QByteArray::number(at + 1) + ": " + changed);
            };
            if (!sample.separator) {
                const QRegularExpressionMatch value = xmlValue.match(QString::fromUtf8(line));
                const QString cell = value.captured(1);
                for (const QString& replacement : number.match(cell).hasMatch() ? numbers
                                                  : code.match(cell).hasMatch() ? codes
                                                                                : QStringList())
                    tryChange(
                        QString::fromUtf8(line).replace(value.capturedStart(1), cell.size(), replacement).toUtf8(),
                        cell, replacement);
                // The element over several lines, with its value or without.
                if (value.hasMatch())
                    for (const QString& between : {QString(end), end + cell + end}) {
                        const QByteArray split =
                            QString::fromUtf8(line).replace(value.capturedStart(1), cell.size(), between).toUtf8();
                        expect(!attempt(sample, without(at, split + end)), "loaded an element over several lines",
                               split);
                    }
                continue;
            }
            const QList<QByteArray> cells = cellsOf(line, sample.separator);
            for (qsizetype column = 0; column < cells.size(); ++column) {
                const auto with = [&](const QList<QByteArray>& changed) { return changed.join(sample.separator); };
                QList<QByteArray> changed = cells;
                changed.removeAt(column);
                // A line of one cell left empty has a blank for it.
                tryChange(with(changed), cells.size() == 1 ? QString(cells[0]) : QString(), {});
                changed = cells;
                changed.insert(column, cells[column]);
                tryChange(with(changed), {}, {});
                const QString cell = QString::fromUtf8(cells[column]).trimmed();
                QStringList replacements = number.match(cell).hasMatch() ? numbers
                                           : code.match(cell).hasMatch() ? codes
                                                                         : QStringList();
                if (sample.separator == ',')
                    for (const QString& replacement : QStringList(replacements))
                        replacements << '"' + replacement + '"';
                for (const QString& replacement : replacements) {
                    changed = cells;
                    changed[column] = replacement.toUtf8();
                    tryChange(with(changed), cell, replacement);
                }
            }
        }
    }
    EXPECT_EQ(faults_, 0);
}

} // namespace
} // namespace ordavo::exchange
